#include "engine/ui/ui.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"

namespace engine::ui {
namespace {

// The draw list counts y down, on the screen and within a box.
void SetOrigin(DrawList& list, const Placement& place) {
    list.SetTransform({place.centre.x, list.ScreenSize().y - place.centre.y},
                      {place.xAxis.x, -place.xAxis.y}, {-place.yAxis.x, place.yAxis.y});
}

void DrawTree(const SceneObject& object, const Placement& place, Brush brush) {
    if (const Group* group = object.Get<Group>()) brush.tint.a *= group->alpha;
    if (const Selectable* control = object.Get<Selectable>()) {
        brush.tint *= control->Tint();
        brush.selected = control->IsSelected();
    }
    if (brush.tint.a <= 0 || IsZero(place.xAxis) || IsZero(place.yAxis)) return;

    brush.size = place.size;
    SetOrigin(brush.list, place);
    const Graphic* graphic = object.Get<Graphic>();
    if (graphic && graphic->IsEnabled()) graphic->Paint(brush);

    const Element* element = object.Get<Element>();
    const bool clips = element && element->clipsChildren;
    if (clips) brush.list.PushClip(place.size * -0.5f, place.size * 0.5f);
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive() && !child->Get<Canvas>())
            DrawTree(*child, place.OfChild(*child), brush);
    }
    if (clips) brush.list.PopClip();
}

void DrawCanvas(DrawList& list, const Canvas& canvas) {
    DrawTree(canvas.Object(), PlacementOf(canvas.Object()), {list, {}, kWhite, false});
}

}  // namespace

void PlaySound(std::string_view database, std::string_view name) {
    Audio::Play(AudioClip(fmt::format("Sounds/{}/{}.wav", database, name)));
}

void Update() {
    if (InputModule* module = InputModule::Current()) {
        RunGuarded(module->Object(), [module] { module->Process(); });
    }
    View::AdvanceAll();
}

void Draw(DrawList& list) {
    for (const Canvas* canvas : Canvas::All()) DrawCanvas(list, *canvas);
    list.SetTransform();
}

std::vector<Graphics::FlatSurface> Surfaces() {
    std::vector<Graphics::FlatSurface> surfaces;
    for (const Canvas* canvas : Canvas::OnTextures()) {
        surfaces.push_back(
            {canvas->targetTexture, [canvas](DrawList& list) { DrawCanvas(list, *canvas); }});
    }
    return surfaces;
}

}  // namespace engine::ui
