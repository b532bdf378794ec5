/*
 * Keeps the one SDL window and its context in variables of this namespace, tells Screen the
 * drawable size and leaves the drawing to Graphics. Open closes what is there, picks a video
 * driver, makes the window and context, and then starts Graphics. Present and Capture share Draw
 * and differ in whether the picture is shown or read back. The setters do nothing without a
 * context.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>

#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool isOffscreen = false;
SDL_Cursor* cursor = nullptr;
TexturePtr cursorPicture;

// The reason is read first, because the SDL calls in Close could replace it. Close also copes with
// a window that is only half made.
[[noreturn]] void Fail(const std::string& what) {
    const std::string reason = SDL_GetError();
    Window::Close();
    throw std::runtime_error(what + " (" + reason + ")");
}

void StartVideo(bool offscreen) {
    if (offscreen) {
        // The override priority wins even over a driver named in the environment. An EGL_PLATFORM
        // that is already set is kept, as the last argument below is 0.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Mesa would otherwise go looking for a display server.
        SDL_setenv("EGL_PLATFORM", "surfaceless", 0);
    }
    // This is also true when the offscreen hint has just been set, or when the environment names a
    // driver. Such a run may end up with a driver that shows nothing; otherwise that is an error.
    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Probing for Wayland with nowhere to look prints a line of its own before ours.
    if (!driverWasChosen && !SDL_getenv("WAYLAND_DISPLAY")) {
        if (!SDL_getenv("DISPLAY")) {
            SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set");
            Fail("There is no display to open a window on");
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

    // With no display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    isOffscreen = driver == "offscreen" || driver == "dummy";
    if (isOffscreen && !driverWasChosen) {
        SDL_SetError("neither X11 nor Wayland answers");
        Fail("There is no display to open a window on");
    }
}

void FollowWindowSize() {
    int width = 0, height = 0;
    // Asked anew for every picture, so that a resize by the player needs no event of its own.
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::Resize(width, height);
}

void Draw() {
    FollowWindowSize();
    Graphics::DrawFrame();
}

}  // namespace

void Window::Open(const WindowSettings& settings) {
    Close();
    StartVideo(settings.offscreen);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Multisampled pictures can only be resolved into a window of their own format.
    for (SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window) context = SDL_GL_CreateContext(window);
    // Without a window the context is still null, so this one test covers both failures.
    if (!context) Fail("OpenGL ES 3.0 is not available");
    if (!isOffscreen) SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);

    SetVSync(true);
    FollowWindowSize();
    Graphics::Start();
    Graphics::SetOverlay(Graphics::Overlay::Interface, ui::Draw);
    Graphics::SetOverlay(Graphics::Overlay::Debug, gui::Draw);
    Graphics::SetSurfaces(ui::Surfaces);
}

void Window::Close() {
    // Graphics stops and the cursor goes while the context still exists: SetCursor returns at once
    // when IsOpen is false, and would leave the cursor behind. Context, window and video then go
    // in the reverse order of their making, and the nulled pointers let Close be called again.
    Graphics::Stop();
    SetCursor(nullptr);
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsOpen() { return context != nullptr; }

void Window::Present() {
    Draw();
    // Off screen nothing else would make the frame be finished before the next is begun.
    isOffscreen ? glFinish() : SDL_GL_SwapWindow(window);
}

Image Window::Capture() {
    // The window stays open afterwards, so later captures use it again.
    if (!IsOpen()) Open({.width = Screen::Width(), .height = Screen::Height(), .offscreen = true});
    Draw();
    return Graphics::ReadFrame();
}

void Window::SetVSync(bool on) {
    if (IsOpen()) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::SetFullscreen(bool on) {
    if (IsOpen()) SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetResolution(int width, int height, bool fullscreen) {
    if (!IsOpen() || isOffscreen) return;
    SetFullscreen(fullscreen);
    // In fullscreen the width and height go unused, since SetFullscreen asks for the desktop's own
    // mode.
    if (!fullscreen) SDL_SetWindowSize(window, width, height);
}

void Window::ShowCursor(bool shown) {
    if (IsOpen()) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void Window::SetCursor(const TexturePtr& picture) {
    if (!IsOpen() || isOffscreen || picture == cursorPicture) return;
    cursorPicture = picture;
    // SDL returns to its default cursor when the one in use is freed, so a null picture needs no
    // more than this.
    SDL_FreeCursor(std::exchange(cursor, nullptr));
    if (!picture) return;

    Image image = picture->Pixels();
    // The surface borrows the pixels of the image, which therefore has to outlive it. The cursor
    // has its own copy, so the surface can go right after. A row 32 pixels wide has a pitch of 32
    // * 4 = 128 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        image.Pixels().data(), image.Width(), image.Height(), 8 * sizeof(Pixel),
        image.Width() * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    cursor = SDL_CreateColorCursor(surface, 0, 0);
    SDL_FreeSurface(surface);
    SDL_SetCursor(cursor);
}

}  // namespace engine
