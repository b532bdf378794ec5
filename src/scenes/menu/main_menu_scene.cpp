/*
 * Builds the menu screens and joins them into one navigation graph. BuildMainMenuScene makes the
 * backdrop and the canvas with its input, then one object for each screen, and only then calls
 * Connect, because a node takes the view of a screen that already exists. From there a button
 * press or a screen's event names the next node. The side, line-up and kit screens each stand
 * under more than one node, so where their events lead depends on the node and not on the screen.
 * The competition screens join last, on the same canvas and graph.
 */
#include "scenes/menu/main_menu_scene.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "frontend/view_choose_side.h"
#include "frontend/view_choose_team.h"
#include "frontend/view_loading_match.h"
#include "frontend/view_main_menu.h"
#include "frontend/view_outfit.h"
#include "frontend/view_pre_field.h"
#include "frontend/view_settings.h"
#include "frontend/view_training.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/menu_screens.h"

namespace game {
namespace {

// Escape means "back" while the menus are up; in a match it pauses instead.
class MenuKeys : public Component {
    // The setting lives in Input and not on this object, so OnDisable has to take it back, or
    // Escape would go on cancelling after the menus are gone.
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

// Which screen follows which. Node names are ours; the event names are the screens'.
void Connect(ui::NavigationGraph& graph, const menu::Title& title, const menu::MainMenu& main,
             const menu::Training& training, VIEW_Settings& settings, VIEW_ChooseSide& side,
             VIEW_ChooseTeam& clubs, VIEW_PreField& lineUp, VIEW_Outfit& kits,
             VIEW_ChooseTeamTrain& trainingClub, VIEW_LoadingMatch& loading) {
    // The view is looked up on the screen's own object and dereferenced without a test, so a
    // builder must put its screen on the object that carries the ui::View.
    const auto view = [](VIEWBase& screen) -> ui::View& {
        return *screen.Object().Get<ui::View>();
    };

    graph.AddNode("Title", view(title.screen)).On(title.play, "Main").On("Select", "Main").On("IsInCompetition", "Hub");
    graph.AddNode("Main", view(main.screen))
        .On(main.friendly, "F.Side")
        .On(main.competition, "NewOrContinue")
        .On(main.training, "Training")
        .On(main.settings, "Settings");
    graph.AddNode("F.Side", view(side)).On("Select", "F.Clubs").On("Back", "Main");
    graph.AddNode("F.Clubs", view(clubs)).On("Select", "F.Lineup").On("Back", "F.Side");
    graph.AddNode("F.Lineup", view(lineUp)).On("Select", "F.Kit").On("Back", "F.Clubs");
    graph.AddNode("F.Kit", view(kits))
        .On("Select", "Loading")
        .On("Back", "F.Lineup")
        .On("Back2ChooseTeam", "F.Clubs");
    graph.AddNode("Training", view(training.screen))
        .On(training.freeTraining, "T.Club")
        .On(training.penalties, "P.Kit")
        .On("Back", "Main");
    graph.AddNode("T.Club", view(trainingClub)).On("Select", "Loading").On("Back", "Training");
    // The kit screen of "F.Kit" again, but the way to the penalties passes no club screen, so both
    // of its ways back end at "Training".
    graph.AddNode("P.Kit", view(kits))
        .On("Select", "Loading")
        .On("Back", "Training")
        .On("Back2ChooseTeam", "Training");
    graph.AddNode("Settings", view(settings)).On("Back", "Main");
    // The same screens again on the way from the competition hub to its match.
    graph.AddNode("H.Lineup", view(lineUp))
        .On("Select", "Hub")
        .On("GoToPantallitaTorneo", "Hub");
    // No club is chosen on this road either: side, line-up, kit, "Loading". "Select" on the
    // line-up goes on to the kits here, while under "H.Lineup" the same event returns to the hub.
    graph.AddNode("C.Side", view(side)).On("Select", "C.Lineup").On("Back", "Hub");
    graph.AddNode("C.Lineup", view(lineUp))
        .On("Select", "C.Kit")
        .On("GoToPantallitaTorneo", "Hub");
    graph.AddNode("C.Kit", view(kits))
        .On("Select", "Loading")
        .On("Back", "C.Lineup")
        .On("Back2ChooseTeam", "Hub");
    // The fade has to finish before the match comes in, so "Game Loaded" leads nowhere.
    graph.AddNode("Loading", view(loading));
}

}  // namespace

void BuildMainMenuScene() {
    SceneObject& backdrop = BuildBackdrop();
    SceneObject& canvas = widgets::Canvas("CANVAS_MainMenu");
    canvas.Add<ui::InputModule>();
    canvas.Add<MenuKeys>();

    const menu::Title title = menu::BuildTitle(canvas);
    const menu::MainMenu main = menu::BuildMainMenu(canvas);
    const menu::Training training = menu::BuildTraining(canvas);
    VIEW_Settings& settings = menu::BuildSettings(canvas);
    VIEW_ChooseSide& side = menu::BuildChooseSide(canvas);
    VIEW_ChooseTeam& clubs = menu::BuildChooseTeam(canvas);
    VIEW_PreField& lineUp = menu::BuildLineUp(canvas);
    VIEW_Outfit& kits = menu::BuildKits(canvas);
    VIEW_ChooseTeamTrain& trainingClub = menu::BuildChooseTeamTrain(canvas);
    VIEW_LoadingMatch& loading = menu::BuildLoading(canvas);

    ui::NavigationGraph& graph = canvas.Add<ui::NavigationGraph>();
    Connect(graph, title, main, training, settings, side, clubs, lineUp, kits, trainingClub,
            loading);
    // Connect leads to "Hub" and "NewOrContinue" by name but adds neither node, so the graph is
    // handed on along with the canvas and the backdrop.
    AddCompetitionScreens({canvas, backdrop, graph});
}

}  // namespace game
