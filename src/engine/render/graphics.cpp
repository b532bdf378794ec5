/*
 * Draws a frame in a fixed order: flat surfaces into their textures, then cameras that have a
 * target texture, then the cameras of the screen, and the overlays on top. What is drawn first can
 * thus be shown by what follows. GL state hangs on `device`, which exists from Start to Stop and
 * must exist before a frame is drawn; the paint callbacks are kept outside it and so outlast a
 * context. One draw list serves surfaces and overlays in turn, being reset and filled again before
 * each use.
 */
#include "engine/render/graphics.h"

#include <algorithm>
#include <cstddef>
#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/scene_pass.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr GLuint kWindow = 0;
constexpr int kTextureSamples = 4;

// Puts a draw list on the screen.
class FlatPass : GpuObject {
public:
    FlatPass();
    void Draw(const DrawList& list);

    int drawCalls = 0;

private:
    // The define goes ahead of the fragment source, so one pair of shader files yields all three
    // programs.
    static Program Build(const std::string& define) {
        return Program(ReadShader("engine/flat.vert"), define + ReadShader("engine/flat.frag"));
    }
    void DrawBatch(const DrawList::Batch& batch, Vec2 screenSize);

    Program shapes = Build("");
    Program glyphs = Build("#define GLYPHS\n");
    Program pictures = Build("#define PICTURE\n");
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
};

FlatPass::FlatPass() {
    using Point = DrawList::Point;
    // The vertex array remembers the attribute layout and the index buffer bound here, but not the
    // GL_ARRAY_BUFFER binding. That is why Draw binds buffers[0] again before its upload, and not
    // buffers[1].
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    // These places belong to the flat shader and differ from the Attribute enum: here 1 is the uv,
    // there it is the normal.
    SetAttribute(0, 2, GL_FLOAT, sizeof(Point), offsetof(Point, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Point), offsetof(Point, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Point), offsetof(Point, color));
    SetAttribute(3, 1, GL_FLOAT, sizeof(Point), offsetof(Point, sharpness));
}

// Draws into whatever framebuffer is bound, so the caller binds and clears it first.
void FlatPass::Draw(const DrawList& list) {
    const std::span points(list.Points());
    const std::span indices(list.Indices());
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, points.size_bytes(), points.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);

    glViewport(0, 0, int(list.ScreenSize().x), int(list.ScreenSize().y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in a texture: 0.5 over 0.5 gives 0.5 +
    // 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5 and leave the result too clear.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawList::Batch& batch : list.Batches()) DrawBatch(batch, list.ScreenSize());
    glDisable(GL_SCISSOR_TEST);
}

void FlatPass::DrawBatch(const DrawList::Batch& batch, Vec2 screenSize) {
    // A texture decides first; the glyph flag counts only in a batch without one. Plain shapes
    // skip the bind below.
    const Program& program = batch.texture ? pictures : batch.hasGlyphs ? glyphs : shapes;
    program.Use();
    glUniform2fv(program.Location("uScreenSize"), 1, &screenSize.x);
    if (&program != &shapes)
        GpuTexture::Bind(batch.texture ? *batch.texture : *GlyphAtlas::Sheet());

    // Clip rectangles count from the top and GL counts from the bottom. On a screen 600 high, a
    // clip from y 100 to 150 becomes a scissor at 600 - 150 = 450, 50 high. Rounding the edges,
    // not the size, lets neighbouring clips meet without a gap.
    const glm::ivec2 min(glm::round(batch.clipMin)), max(glm::round(batch.clipMax));
    glScissor(min.x, int(screenSize.y) - max.y, max.x - min.x, max.y - min.y);
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
    ++drawCalls;
}

// All that lives as long as the GL context.
struct Device {
    ScenePass scene;
    FlatPass flat;
    DrawList list;
    // Kept apart from `textureSamples` so that a camera's texture size does not force the window's
    // buffer to be made again in each frame.
    std::unique_ptr<Framebuffer> screenSamples;
    std::unique_ptr<Framebuffer> textureSamples;
    // What each flat surface's texture was last drawn from.
    std::map<std::weak_ptr<Texture>, std::size_t, std::owner_less<>> surfaceDigests;
};

std::unique_ptr<Device> device;
// Indexed by the value of Graphics::Overlay, which is also the order of painting; the size must
// follow that enum.
std::array<std::function<void(DrawList&)>, 2> overlays;
std::function<std::vector<Graphics::FlatSurface>()> surfaces;

// Makes the buffer again only when size or sample count differ. The reference is void once a later
// call replaces that buffer.
const Framebuffer& Sized(std::unique_ptr<Framebuffer>& buffer, glm::ivec2 size, int samples) {
    if (!buffer || !buffer->Matches(size.x, size.y, samples)) {
        buffer = std::make_unique<Framebuffer>(size.x, size.y, samples);
    }
    return *buffer;
}

// glClear obeys the depth mask, so without the first line a pass that ended with depth writes off
// would keep the old depth.
void Clear(GLbitfield what, Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(what);
}

// Returns the framebuffer of the camera's texture, bound.
std::unique_ptr<TextureTarget> DrawToTexture(const Camera& camera) {
    const glm::ivec2 size(camera.PixelSize());
    // Preparing comes before the bind, so it does not matter which framebuffer it leaves bound.
    device->scene.Prepare(camera);
    const Framebuffer& samples = Sized(device->textureSamples, size, kTextureSamples);
    samples.Bind();
    glViewport(0, 0, size.x, size.y);
    // A clear background must not tint the edges that are blended with it.
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
          camera.background.a > 0 ? camera.background : kClear);
    device->scene.Draw();

    auto target = std::make_unique<TextureTarget>(GL_COLOR_ATTACHMENT0,
                                                  GpuTexture::Bind(*camera.targetTexture));
    // The samples cannot be read as an ordinary texture; this resolves them into the camera's one.
    samples.CopyTo(target->name);
    return target;
}

// Only when it would show something else: a still canvas costs nothing to draw. Pictures may
// change under the same list, so a surface that shows any is always drawn.
void DrawToTexture(const Graphics::FlatSurface& surface) {
    const Texture& texture = *surface.texture;
    device->list.Reset(texture.Size());
    surface.paint(device->list);
    const auto& batches = device->list.Batches();
    const bool showsPictures = std::ranges::any_of(
        batches, [](const DrawList::Batch& batch) { return batch.texture != nullptr; });
    // Keys are compared by owner, not address, so an expired entry keeps its place and a new
    // texture at a reused address is not taken for the old one.
    std::size_t& drawn = device->surfaceDigests[surface.texture];
    const std::size_t digest = device->list.Digest();
    if (!showsPictures && digest == drawn) return;
    drawn = digest;

    const TextureTarget target(GL_COLOR_ATTACHMENT0, GpuTexture::Bind(texture));
    Clear(GL_COLOR_BUFFER_BIT, kClear);
    device->flat.Draw(device->list);
}

// `samples` stands in for the window when there is multisampling.
void DrawToScreen(const Camera& camera, const Framebuffer* samples) {
    device->scene.Prepare(camera);
    samples ? samples->Bind() : glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    // The corner is a fraction of the screen: a viewportMin of (0.5, 0) on 1280 by 720 gives (640,
    // 0).
    const glm::ivec2 corner(camera.viewportMin * Screen::Size()), size(camera.PixelSize());
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    // glClear ignores the viewport, so only the scissor keeps a smaller camera from wiping the
    // rest of the screen.
    if (camera.PixelSize() != Screen::Size()) glEnable(GL_SCISSOR_TEST);
    // Without a background the colour below stays, but depth is still cleared, so this camera
    // draws over the earlier ones.
    const GLbitfield color = camera.clear == Camera::Clear::Background ? GL_COLOR_BUFFER_BIT : 0;
    Clear(color | GL_DEPTH_BUFFER_BIT, WithAlpha(camera.background, 1));
    glDisable(GL_SCISSOR_TEST);
    device->scene.Draw();
}

void DrawScreenCameras(const std::vector<Camera*>& cameras) {
    // With no cameras there is nothing to smooth, and the black clear goes straight to the window.
    const int sampleCount = cameras.empty() ? 1 : Quality::Current().samples;
    const Framebuffer* samples =
        sampleCount > 1 ? &Sized(device->screenSamples, Screen::Size(), sampleCount) : nullptr;
    samples ? samples->Bind() : glBindFramebuffer(GL_FRAMEBUFFER, kWindow);

    // What lies under a camera that paints the whole screen would never be seen.
    const auto coversAll = [](const Camera* camera) {
        return camera->clear == Camera::Clear::Background && camera->PixelSize() == Screen::Size();
    };
    // Searched from the end, as later cameras lie on top. With cameras A, B, C where only B covers
    // all, the search stops at B; base() points one past it, at C, so `base() - 1` is B again and
    // A is skipped.
    const auto topmost = std::find_if(cameras.rbegin(), cameras.rend(), coversAll);
    const bool isCovered = topmost != cameras.rend();
    if (!isCovered) Clear(GL_COLOR_BUFFER_BIT, kBlack);
    std::for_each(isCovered ? topmost.base() - 1 : cameras.begin(), cameras.end(),
                  [&](const Camera* camera) { DrawToScreen(*camera, samples); });
    if (samples) samples->CopyTo(kWindow);
}

}  // namespace

bool Graphics::IsOn() { return device != nullptr; }

int Graphics::DrawCalls() {
    return device ? device->scene.DrawCalls() + device->flat.drawCalls : 0;
}

void Graphics::SetOverlay(Overlay overlay, std::function<void(DrawList&)> paint) {
    overlays[std::size_t(overlay)] = std::move(paint);
}

void Graphics::SetSurfaces(std::function<std::vector<FlatSurface>()> paintAll) {
    surfaces = std::move(paintAll);
}

// Needs the context current, since building Device already makes GL objects.
void Graphics::Start() {
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    device = std::make_unique<Device>();
}

void Graphics::Stop() {
    // The context takes everything with it.
    GpuObject::ForgetAll();
    // Reset after ForgetAll, so that the framebuffers and the flat pass are already stale when
    // their destructors run.
    device.reset();
}

void Graphics::DrawFrame() {
    device->scene.ResetDrawCalls();
    device->flat.drawCalls = 0;
    if (surfaces) {
        std::erase_if(device->surfaceDigests,
                      [](const auto& entry) { return entry.first.expired(); });
        for (const FlatSurface& surface : surfaces()) DrawToTexture(surface);
    }
    // Screen cameras wait until the loop is over, so they see this frame's textures whatever the
    // order of Camera::All.
    std::vector<Camera*> screenCameras;
    for (Camera* camera : Camera::All()) {
        if (camera->targetTexture) {
            DrawToTexture(*camera);
        } else {
            screenCameras.push_back(camera);
        }
    }
    DrawScreenCameras(screenCameras);

    device->list.Reset(Screen::Size());
    for (const auto& paint : overlays) {
        device->list.SetTransform();
        if (paint) paint(device->list);
    }
    // Relies on DrawScreenCameras having left the window's framebuffer bound.
    device->flat.Draw(device->list);
}

Image Graphics::ReadFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
    Image image = ReadPixels(Screen::Width(), Screen::Height());
    for (Pixel& pixel : image.Pixels()) pixel.a = 255;
    return image;
}

Image Graphics::DrawAndRead(const Camera& camera) {
    // `target` must live until the pixels are read: deleting a bound framebuffer would put the
    // window's back in its place.
    const auto target = DrawToTexture(camera);
    Image image = ReadPixels(int(camera.PixelSize().x), int(camera.PixelSize().y));
    // Edge pixels are a blend with clear black; an Image keeps colour and opacity apart.
    for (Pixel& pixel : image.Pixels()) {
        const Color blend = pixel.ToColor();
        // Undoes the blend: white at half cover is stored as 0.5 with alpha 0.5, and 0.5 / 0.5
        // gives white again. Wholly clear pixels are left out, as they would divide by zero.
        if (blend.a > 0) pixel = Pixel::From({Vec3(blend) / blend.a, blend.a});
    }
    return image;
}

}  // namespace engine
