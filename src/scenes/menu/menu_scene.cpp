#include "scenes/menu/menu_scene.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "frontend/save_notice.h"
#include "frontend/view_competition_hub.h"
#include "input/menu_input.h"
#include "scenes/figures.h"

namespace game {
namespace {

// Escape means "back" while the menus are up; in a match it pauses instead.
class MenuKeys : public Component {
    void OnEnable() override { Input::SetEscapeCancels(true); }
    void OnDisable() override { Input::SetEscapeCancels(false); }
};

// Behind every screen: the stadium at night.
SceneObject& BuildBackdrop() {
    SceneObject::Create("Camera").Add<Camera>().background = palette::kNight;
    SceneObject& canvas = widgets::Canvas("Backdrop", -1);
    ui::Image& picture =
        widgets::Picture(canvas, "Picture", ui::Fill(), Sprite::Load("Ui/Backdrop.png"));
    picture.fit = ui::Image::Fit::Cover;
    return canvas;
}

}  // namespace

void BuildMenuScene() {
    SceneObject& backdrop = BuildBackdrop();
    SceneObject& canvas = widgets::Canvas("CANVAS_MainMenu");
    canvas.Add<CANVAS_MainMenu>();
    canvas.Add<EventSystemPadCorvin>();
    canvas.Add<MenuKeys>();
    canvas.Add<SaveNotice>();
    // For the portraits of the line-up sheet.
    AddPlayerManager();
    const MenuStage stage{canvas, backdrop, canvas.Add<ui::NavigationGraph>()};
    // The title is the first node, where the scene starts.
    AddHomeScreens(stage);
    AddPreMatchScreens(stage);
    AddCompetitionScreens(stage);
}

}  // namespace game
