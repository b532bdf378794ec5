// The title, the main menu, the training menu and the settings.
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/tween.h"
#include "frontend/view_main_menu.h"
#include "frontend/view_settings.h"
#include "frontend/view_training.h"
#include "scenes/menu/menu_screens.h"
#include "startup/loading.h"
#include "startup/options_manager.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace menu {
namespace {

using widgets::Hint;
using widgets::Keys;

constexpr Vec2 kLogoSize{750, 300};
constexpr Vec2 kPlaySize{360, 84};
constexpr float kTileGap = 28;

constexpr float kLogoEntrance = 1.4f;  // seconds
constexpr float kLogoSmallest = 0.6f;  // of its size, as it comes in
constexpr float kLogoBreath = 4;       // seconds
constexpr float kLogoSwell = 0.015f;   // of its size

// The logo grows in out of nothing with a little overshoot and then breathes slowly. The end of
// its entrance tells LogoInit, which fades it into the breathing.
const AnimatorController& LogoController() {
    // The lambda runs on the first call only, and later calls return the same controller. Without
    // the static reference each call would add "Intro" and "Idle" to it again.
    static const AnimatorController& controller = []() -> AnimatorController& {
        static AnimatorController c("Logo");
        // The state's length and the time of its cue come from the same constant, so changing
        // kLogoEntrance moves both together.
        c.State("Intro")
            .Lasts(kLogoEntrance)
            .Animate([](SceneObject& logo, float phase) {
                // The scale runs from 0.6 to 1 as grown runs from 0 to 1. An overshoot to 1.1
                // gives 0.6 + 0.4 * 1.1 = 1.04.
                const float grown = Eased(Ease::OutBack, phase);  // overshoots 1 a little
                logo.SetLocalScale(Vec3(kLogoSmallest + (1 - kLogoSmallest) * grown));
                // Full opacity comes at phase 0.4, which is 0.56 s into the 1.4 s, so the logo is
                // solid well before it stops growing.
                if (auto* image = logo.Get<ui::Image>()) image->color.a = Clamp01(phase * 2.5f);
            })
            .Cue(kLogoEntrance, "OnFinishedIntro");
        // The sine is 0 at both ends of the phase, so the loop closes without a jump and begins at
        // the scale of 1 where the entrance ends. It peaks at 1.015 after 1 s and dips to 0.985
        // after 3 s, about 11 units on a width of 750.
        c.State("Idle").Lasts(kLogoBreath).Loops().Animate([](SceneObject& logo, float phase) {
            logo.SetLocalScale(Vec3(1 + kLogoSwell * std::sin(2 * kPi * phase)));
        });
        return c;
    }();
    return controller;
}

// A card of the menu from `from` to `to` across its row, with the term's heading and detail.
ui::Button& Card(SceneObject& row, const char* name, float from, float to, const std::string& term,
                 std::string_view icon, Color color) {
    // The bounds are fractions of the row's width, and the gap comes off each card, half on either
    // side. On a row 1000 wide, 0 to 0.34 gives 340 - 28 = 312, and neighbours stand 28 apart.
    const ui::Layout place{{from, 0}, {to, 1}, ui::kCentre, {}, {-kTileGap, 0}};
    return widgets::Tile(row, name, place, T("Main Menu/" + term),
                         T("Main Menu/" + term + " Detail"), icon, color);
}

// What the navigation needs from the title: the screen for a node and the button for an edge. The
// members refer to components on the canvas's objects, so the struct itself can be dropped once
// the graph is filled.
struct Title {
    VIEW_MainLogo& screen;
    ui::Button& play;
};

// The four buttons are those that lead to another node. Quit and Community lead to none, so they
// stay inside BuildMainMenu.
struct MainMenu {
    VIEW_MainMenu& screen;
    ui::Button& friendly;
    ui::Button& competition;
    ui::Button& training;
    ui::Button& settings;
};

struct Training {
    VIEW_Training& screen;
    ui::Button& freeTraining;
    ui::Button& penalties;
};

Title BuildTitle(SceneObject& canvas) {
    ui::View& view = widgets::View(canvas, "Title");
    SceneObject& object = view.Object();
    auto& screen = object.Add<VIEW_MainLogo>();

    // Offsets from the centre count upwards. The logo covers -60 to 240, the play button -172 to
    // -88 and the caption -216 to -184, so a larger logo or button needs these offsets moved too.
    SceneObject& logo = widgets::Picture(object, "Logo", ui::Centred({0, 90}, kLogoSize),
                                         Sprite::Load("Ui/Logo.png"))
                            .Object();
    Animator& entrance = logo.Add<Animator>(LogoController());
    LogoInit& logoInit = logo.Add<LogoInit>();
    // The name has to be spelled as in LogoController's cue, for the string is all that ties the
    // two together.
    entrance.Listen("OnFinishedIntro", logoInit, &LogoInit::OnFinishedIntro);
    logo.Add<OnBoarding>();
    ui::Button& play = widgets::Button(object, "Play", ui::Centred({0, -130}, kPlaySize),
                                       T("Main Menu/Play"), "play");
    widgets::SelectionRing(play.Object());
    view.defaultSelection = &play;
    screen.accept = &play;
    screen.orPressEnter =
        &widgets::Caption(object, "OrPressEnter", ui::Centred({0, -200}, {400, 32}),
                          T("Main Menu/Or Press Enter"), 22);
    widgets::KeyHints(object, ui::At(ui::kBottomLeft, {widgets::kMargin, 30}, {600, 40}),
                      {{Keys::Submit, T("Main Menu/Play")}});
    // Neither shows here: the game has no demo and no sign-in.
    screen.demoInfo = &ui::AddElement(object, "DemoInfo");
    screen.signInPanel = &ui::AddElement(object, "SignIn");
    screen.signInPanel->SetActive(false);
    ui::AddElement(object, "Version", ui::At(ui::kBottomRight, {-16, 8}, {200, 24}))
        .Add<ui::Text>();
    object.FindChild("Version")->Add<Version>();
    return {screen, play};
}

MainMenu BuildMainMenu(SceneObject& canvas) {
    const widgets::ScreenFrame frame =
        widgets::Frame(canvas, "Main", "Vantor Football",
                       {{Keys::Move, T("Hint/Move")}, {Keys::Submit, T("Hint/Select")}});
    auto& screen = frame.object.Add<VIEW_MainMenu>();
    screen.links = CommunityLinks::FromEnvironment();

    // Four cards across the middle, the friendly first and largest.
    SceneObject& cards = ui::AddElement(frame.body, "Cards", ui::Inset(0, 20, 0, 96));
    // The bounds of the four cards meet: 0.34 and three times 0.22 make 1. Widening one card means
    // moving the bound it shares with its neighbour.
    ui::Button& friendly = Card(cards, "Friendly", 0, 0.34f, "Friendly", "ball", palette::kAccent);
    ui::Button& competition =
        Card(cards, "Competition", 0.34f, 0.56f, "Competition", "trophy", palette::kAway);
    ui::Button& training =
        Card(cards, "Training", 0.56f, 0.78f, "Training", "cone", palette::kHome);
    ui::Button& settings = Card(cards, "Settings", 0.78f, 1, "Settings", "gear", palette::kGold);
    // This comes on top of the navigation, where the same button is the edge to "F.Side": one
    // press both tells the screen and leaves it.
    friendly.onClick.Subscribe(&screen, &VIEW_MainMenu::OnSelectFriendlyMatch);
    frame.view.defaultSelection = &friendly;

    // The cards keep 96 free at the bottom, which holds this band of 72 and a gap of 24.
    SceneObject& footer = ui::AddElement(frame.body, "Footer", ui::BottomBand(0, 72));
    ui::Button& quit = widgets::Button(footer, "Quit", ui::At(ui::kRightSide, {}, {220, 72}),
                                       T("Main Menu/Quit"), "power");
    quit.onClick.Subscribe(&screen, &VIEW_MainMenu::ReleaseGame);
    // Quit is a component and needs an object to live on, so it sits on the button itself. The
    // press then has two receivers, the screen's ReleaseGame and OnQuit.
    Quit& quitter = quit.Object().Add<Quit>();
    quit.onClick.Subscribe(&quitter, &Quit::OnQuit);
    // The offset of 236 is the width of the quit button, 220, and a gap of 16.
    ui::Button& community =
        widgets::Button(footer, "Community", ui::At(ui::kRightSide, {-236, 0}, {300, 72}),
                        T("Main Menu/Community"), "chat");
    screen.communityButton = &community;
    return {screen, friendly, competition, training, settings};
}

Training BuildTraining(SceneObject& canvas) {
    const widgets::ScreenFrame frame = widgets::Frame(canvas, "Training", T("Main Menu/Training"),
                                                      {{Keys::LeftRight, T("Hint/Move")},
                                                       {Keys::Submit, T("Hint/Select")},
                                                       {Keys::Cancel, T("Hint/Back")}});
    auto& screen = frame.object.Add<VIEW_Training>();
    widgets::BackButton(frame, screen);

    SceneObject& cards = ui::AddElement(frame.body, "Cards", ui::Inset(120, 30, 120, 40));
    ui::Button& free =
        Card(cards, "FreeTraining", 0, 0.5f, "Free Training", "cone", palette::kHome);
    ui::Button& penalties = Card(cards, "Penalties", 0.5f, 1, "Penalties", "goal", palette::kAway);
    // Only the penalties tell the screen about the press; free training is nothing more than a
    // step in the graph.
    penalties.onClick.Subscribe(&screen, &VIEW_Training::OnCkickPenalties);
    frame.view.defaultSelection = &free;
    return {screen, free, penalties};
}

VIEW_Settings& BuildSettings(SceneObject& canvas) {
    const widgets::ScreenFrame frame = widgets::Frame(canvas, "Settings", T("Main Menu/Settings"),
                                                      {{Keys::UpDown, T("Hint/Move")},
                                                       {Keys::LeftRight, T("Hint/Change")},
                                                       {Keys::Submit, T("Hint/Select")},
                                                       {Keys::Cancel, T("Hint/Back")}});
    auto& screen = frame.object.Add<VIEW_Settings>();
    widgets::BackButton(frame, screen);
    BindViewHooks(frame.view, screen);

    constexpr Vec2 kOptionsSize{760, 420};
    // The panel is 808 by 468, and the fill of 24 on each side brings the rows back to 760 by 420.
    // The 48 here and the 24 below belong together.
    ui::Image& panel =
        widgets::Panel(frame.body, "Panel", ui::Centred({}, kOptionsSize + Vec2(48)));
    const widgets::OptionRows rows = widgets::Options(panel.Object(), ui::Fill(24));
    screen.scrollBar = &rows.scrollBar;
    screen.labelsQualitySettings.push_back(rows.quality.label);
    screen.togglesReplays.push_back(&rows.replays);
    screen.togglesBulletTime.push_back(&rows.bulletTime);
    screen.togglesStadiumDetails.push_back(&rows.stadiumDetails);
    screen.togglesIK.push_back(&rows.inverseKinematics);
    frame.view.defaultSelection = &rows.quality;

    // The options manager is found when a control is used, so these work in any scene.
    ui::Text& quality = *rows.quality.label;
    // The lambdas hold the label itself and not rows, which is gone when this function returns
    // while the label stays in the scene.
    rows.quality.onPrevious.Subscribe(
        &screen, [&quality] { OptionsManager::Instance().OnLeftClickQualitySettings(quality); });
    rows.quality.onNext.Subscribe(
        &screen, [&quality] { OptionsManager::Instance().OnRightClickQualitySettings(quality); });
    // The inner lambda copies handler, because the parameter ends with each call of bind. It
    // passes on the toggle that changed, so one adapter serves handlers that read their state from
    // the toggle.
    const auto bind = [&screen](ui::Toggle& toggle,
                                void (OptionsManager::*handler)(const ui::Toggle&)) {
        toggle.onChanged.Subscribe(&screen, [handler](ui::Toggle& changed) {
            (OptionsManager::Instance().*handler)(changed);
        });
    };
    bind(rows.replays, &OptionsManager::OnClickReplay);
    bind(rows.bulletTime, &OptionsManager::OnClickBulletTime);
    bind(rows.stadiumDetails, &OptionsManager::OnClickStadiumDetails);
    bind(rows.inverseKinematics, &OptionsManager::OnClickIK);
    return screen;
}

}  // namespace
}  // namespace menu

// The screens are built before the first node is added, since a node needs a finished view.
// Several edges lead to nodes that are not added here, such as "F.Side", "P.Kit", "Loading" and
// "Hub". The name is the only link, so renaming a node means changing each edge that leads to it.
void AddHomeScreens(const MenuStage& stage) {
    using namespace menu;
    const Title title = BuildTitle(stage.canvas);
    const MainMenu main = BuildMainMenu(stage.canvas);
    const Training training = BuildTraining(stage.canvas);
    VIEW_ChooseTeamTrain& trainingClub = BuildChooseTeamTrain(stage.canvas);
    VIEW_Settings& settings = BuildSettings(stage.canvas);

    ui::NavigationGraph& graph = stage.graph;
    graph.AddNode("Title", ViewOf(title.screen))
        .On(title.play, "Main")
        .On("Select", "Main")
        .On("IsInCompetition", "Hub");
    graph.AddNode("Main", ViewOf(main.screen))
        .On(main.friendly, "F.Side")
        .On(main.competition, "NewOrContinue")
        .On(main.training, "Training")
        .On(main.settings, "Settings");
    graph.AddNode("Training", ViewOf(training.screen))
        .On(training.freeTraining, "T.Club")
        .On(training.penalties, "P.Kit")
        .On("Back", "Main");
    graph.AddNode("T.Club", ViewOf(trainingClub)).On("Select", "Loading").On("Back", "Training");
    graph.AddNode("Settings", ViewOf(settings)).On("Back", "Main");
}

}  // namespace game
