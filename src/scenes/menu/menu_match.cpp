// The screens on the way to a match: side, clubs, line-up, kits and loading, and the club choice
// of free training.
#include <fmt/core.h>

#include "frontend/line_up_widgets.h"
#include "frontend/view_choose_side.h"
#include "frontend/view_choose_team.h"
#include "frontend/view_loading_match.h"
#include "frontend/view_outfit.h"
#include "frontend/view_pre_field.h"
#include "frontend/view_training.h"
#include "presentation/tips.h"
#include "scenes/menu/menu_screens.h"
#include "startup/loading.h"

namespace game {
namespace menu {
namespace {

using widgets::Hint;
using widgets::Keys;

// A pointer-only arrow that turns a carousel.
template <class Carousel>
void Arrows(Carousel& carousel, SceneObject& plate, float size) {
    ui::Button& left =
        widgets::IconButton(plate, "Left", ui::At(ui::kLeft, {8, 0}, Vec2(size)), "left");
    ui::Button& right =
        widgets::IconButton(plate, "Next", ui::At(ui::kRightSide, {-8, 0}, Vec2(size)), "right");
    left.onClick.Subscribe(&carousel, [&carousel] { carousel.OnPressLeft(); });
    right.onClick.Subscribe(&carousel, [&carousel] { carousel.OnPressRight(); });
    carousel.leftButton = &left;
    carousel.rightButton = &right;
}

ui::Image& Plate(SceneObject& parent, std::string name, const ui::Layout& layout) {
    ui::Image& plate = widgets::Box(parent, std::move(name), layout,
                                    WithAlpha(palette::kRaised, 0.7f), widgets::kCornerRadius);
    plate.selectedColor = palette::kRaised;
    widgets::SelectionRing(plate.Object());
    return plate;
}

}  // namespace
}  // namespace menu

SideSelectorCompetition& AddCompetitionCarousel(SceneObject& parent, std::string name,
                                                const ui::Layout& layout) {
    using namespace menu;
    SceneObject& plate = Plate(parent, std::move(name), layout).Object();
    auto& carousel = plate.Add<SideSelectorCompetition>();
    Arrows(carousel, plate, 60);
    carousel.shield = &widgets::Picture(plate, "Emblem", ui::At(ui::kLeft, {76, 0}, {40, 40}));
    carousel.text =
        &widgets::Heading(plate, "Name", ui::Inset(128, 0, 76, 0), "", 34, ui::Align::Left);
    carousel.competitionInternational = widgets::Icon("star");
    for (Sprite* emblem :
         {&carousel.competitionSpain, &carousel.competitionItaly, &carousel.competitionEngland,
          &carousel.competitionFrench, &carousel.competitionGermany}) {
        *emblem = widgets::Icon("trophy");
    }
    return carousel;
}

SideSelectorTeams& AddClubCarousel(SceneObject& parent, std::string name,
                                   const ui::Layout& layout) {
    using namespace menu;
    SceneObject& plate = Plate(parent, std::move(name), layout).Object();
    auto& carousel = plate.Add<SideSelectorTeams>();
    Arrows(carousel, plate, 60);
    carousel.shield = &widgets::Picture(plate, "Shield", ui::Inset(90, 18, 90, 64));
    carousel.text = &widgets::Heading(plate, "Name", ui::BottomBand(12, 46, 84), "", 40);
    return carousel;
}

namespace menu {
namespace {

// The side screen darkens the touch side button not chosen to a quarter and leaves the chosen one
// at full strength. Painted four times as bright, the one not chosen shows as any other button,
// plainly there to be tapped, and the chosen one lights up.
constexpr float kSideButtonLift = 4;

void LiftForTheSideScreen(ui::Button& button) {
    for (ui::Graphic* graphic : button.Object().GetAllInChildren<ui::Graphic>()) {
        graphic->color = Color(Vec3(graphic->color) * kSideButtonLift, graphic->color.a);
    }
    if (button.label) button.label->hasShadow = true;  // white on the lit button
}

Color PanelColor(bool focused) {
    return focused ? Lerp(palette::kPanel, palette::kRaised, 0.45f)
                   : WithAlpha(palette::kPanel, 0.8f);
}

// A slot's row shows only while a device stands in it, and the rows shown stand together in the
// middle of the sheet, so no empty rows wait for pads that are not there.
class SlotRowsFollowDevices : public Component {
public:
    Handle<VIEW_ChooseSide> screen;
    Handle<ui::View> view;
    std::array<Handle<SceneObject>, VIEW_ChooseSide::kSlots> rows;
    float middle = 0;  // of the rows, from the sheet's centre
    float pitch = 0;

private:
    void OnLateUpdate() override {
        if (!screen || !view || !view->IsVisible()) return;
        int shown = 0;
        for (int slot = 0; slot < VIEW_ChooseSide::kSlots; ++slot) {
            const ui::Image* picture = screen->slotDeviceImage[slot];
            shown += picture && picture->Object().IsActiveSelf();
        }
        float y = middle + (shown - 1) * pitch / 2;
        for (int slot = 0; slot < VIEW_ChooseSide::kSlots; ++slot) {
            const ui::Image* picture = screen->slotDeviceImage[slot];
            const bool used = picture && picture->Object().IsActiveSelf();
            if (!rows[slot]) continue;
            if (rows[slot]->IsActiveSelf() != used) rows[slot]->SetActive(used);
            if (!used) continue;
            rows[slot]->SetLocalPosition({0, y, 0});
            y -= pitch;
        }
    }
};

VIEW_ChooseSide& BuildChooseSide(SceneObject& canvas) {
    const widgets::ScreenFrame frame =
        widgets::Frame(canvas, "ChooseSide", T("Main Menu/Choose Side"),
                       {{Keys::LeftRight, T("Hint/Side")},
                        {Keys::Submit, T("Hint/Continue")},
                        {Keys::Cancel, T("Hint/Back")}});
    auto& screen = frame.object.Add<VIEW_ChooseSide>();
    widgets::BackButton(frame, screen);
    BindViewHooks(frame.view, screen);
    SceneObject& sheet = widgets::Panel(Sheet(frame), "Panel", ui::Fill()).Object();

    constexpr float kColumn = 380;
    constexpr float kRowHeight = 60;
    constexpr float kFirstRow = 110;
    const float columns[] = {-kColumn, 0, kColumn};
    const Color sideColors[] = {palette::kHome, palette::kMuted, palette::kAway};
    const char* headings[] = {"Main Menu/Home", "", "Main Menu/Away"};
    for (int c = 0; c < 3; ++c) {
        if (*headings[c]) {
            widgets::Heading(sheet, fmt::format("Heading{}", c),
                             ui::At(ui::kTop, {columns[c], -14}, {340, 52}), T(headings[c]), 50)
                .color = sideColors[c];
        }
    }
    widgets::Heading(sheet, "Versus", ui::At(ui::kTop, {0, -22}, {200, 40}), T("Main Menu/Versus"),
                     34)
        .color = palette::kMuted;

    // The clubs show only once both are known, as in a competition; the name keeps clear of the
    // shield.
    const auto club = [&](float x, const char* name) -> std::pair<ui::Image*, ui::Text*> {
        ui::Image& shield = widgets::Picture(sheet, fmt::format("{}Shield", name),
                                             ui::At(ui::kTop, {x - 120, -70}, {56, 56}));
        ui::Text& label =
            widgets::Label(sheet, fmt::format("{}Name", name),
                           ui::At(ui::kTop, {x + 36, -74}, {230, 48}), "", 28, ui::Align::Left);
        shield.Object().SetActive(false);
        label.Object().SetActive(false);
        return {&shield, &label};
    };
    std::tie(screen.localShield, screen.localText) = club(-kColumn, "Local");
    std::tie(screen.visitShield, screen.visitText) = club(kColumn, "Visit");

    auto& rows = sheet.Add<SlotRowsFollowDevices>();
    rows.screen = &screen;
    rows.view = &frame.view;
    rows.pitch = kRowHeight;
    rows.middle = kFirstRow - (VIEW_ChooseSide::kSlots - 1) * kRowHeight / 2;
    for (int slot = 0; slot < VIEW_ChooseSide::kSlots; ++slot) {
        const float y = kFirstRow - slot * kRowHeight;
        SceneObject& row = widgets::Box(sheet, fmt::format("Slot{}", slot),
                                        ui::Centred({0, y}, {2 * kColumn + 300, kRowHeight - 10}),
                                        WithAlpha(palette::kRaised, 0.6f), kRound)
                               .Object();
        rows.rows[slot] = &row;
        for (int c = 0; c < 3; ++c) {
            screen.deviceAnchorsArray[3 * slot + c] = &ui::AddElement(
                row, fmt::format("Anchor{}", c), ui::Centred({columns[c], 0}, {52, 52}));
        }
        ui::Image& picture =
            widgets::Picture(sheet, fmt::format("Device{}", slot), ui::Centred({0, y}, {52, 52}),
                             widgets::Icon("gamepad"));
        screen.slotDeviceImage[slot] = &picture;
    }
    screen.keyboardPicture = widgets::Icon("keyboard");
    screen.gamepadPicture = widgets::Icon("gamepad");
    screen.touchPicture = widgets::Icon("touch");

    const char* buttonTerms[] = {"Main Menu/Play Home", "Main Menu/Play Away"};
    for (int i = 0; i < 2; ++i) {
        ui::Button& button = widgets::Button(sheet, i == 0 ? "TouchHome" : "TouchAway",
                                             ui::At(ui::kBottom, {columns[i * 2], 58}, {320, 72}),
                                             T(buttonTerms[i]), "touch");
        // For the pointer: submit already means "go on" on this screen.
        button.takesSelection = false;
        LiftForTheSideScreen(button);
        button.onClick.Subscribe(&screen, [&screen, &button] { screen.OnClickSide(button); });
        screen.twoButtons[i] = &button;
    }
    // In a friendly the side that no device joins goes to the computer; a competition match has
    // its sides from the hub, and the player's club stays his wherever the devices stand.
    ui::Text& note =
        widgets::Caption(sheet, "Note", ui::BottomBand(76, 32, 400), T("Main Menu/Side Note"), 21);
    note.wraps = true;
    frame.view.onShowStarted.Subscribe(&note, std::function<void()>([&note] {
        const bool friendly =
            Communicator::match.typeSubCompetition == TypeSubCompetition::FRIENDLY;
        note.text = T(friendly ? "Main Menu/Side Note" : "Main Menu/Side Note Competition");
    }));
    screen.acceptButton = &widgets::ProceedButton(frame, T("Main Menu/Continue"), screen);
    return screen;
}

// Submit and cancel first move between the two clubs, and only then go on or back: the keys'
// hints say what they do for the club that has the focus.
class HintsFollowTheFocus : public Component {
public:
    Handle<PanelTeamSelection> home;
    Handle<ui::Graphic> atHome;
    Handle<SceneObject> atAway;  // drawn in the same place

private:
    void OnLateUpdate() override {
        const bool onHome = PanelTeamSelection::currentPanelTeamSelection.Get() == home.Get();
        if (atHome) atHome->SetEnabled(onHome);
        if (atAway && atAway->IsActiveSelf() == onHome) atAway->SetActive(!onHome);
    }
};

VIEW_ChooseTeam& BuildChooseTeam(SceneObject& canvas) {
    const widgets::ScreenFrame frame =
        widgets::Frame(canvas, "ChooseTeam", T("Main Menu/Choose Teams"),
                       {{Keys::UpDown, T("Hint/Move")},
                        {Keys::LeftRight, T("Hint/Change")},
                        {Keys::Submit, T("Hint/To Away Club")},
                        {Keys::Cancel, T("Hint/Back")}});
    SceneObject& homeHints = *frame.object.FindChild("Hints");
    SceneObject& awayHints = widgets::KeyHints(homeHints, ui::Fill(),
                                               {{Keys::UpDown, T("Hint/Move")},
                                                {Keys::LeftRight, T("Hint/Change")},
                                                {Keys::Submit, T("Hint/Continue")},
                                                {Keys::Cancel, T("Hint/To Home Club")}});
    auto& screen = frame.object.Add<VIEW_ChooseTeam>();
    widgets::BackButton(frame, screen);
    BindViewHooks(frame.view, screen);
    SceneObject& sheet = Sheet(frame);

    constexpr float kPanelWidth = (kSheet.x - 3 * widgets::kGap) / 2;
    const auto panel = [&](bool home) -> PanelTeamSelection& {
        const float x = (home ? -1 : 1) * (kPanelWidth + widgets::kGap) / 2;
        ui::Image& card = widgets::Panel(sheet, home ? "Home" : "Away",
                                         ui::Centred({x, 0}, {kPanelWidth, kSheet.y}));
        SceneObject& object = card.Object();
        auto& selection = object.Add<PanelTeamSelection>();
        selection.select = PanelColor(true);
        selection.unselect = PanelColor(false);
        widgets::Heading(object, "Side", ui::TopBand(14, 48),
                         T(home ? "Main Menu/Home" : "Main Menu/Away"), 46)
            .color = home ? palette::kHome : palette::kAway;
        selection.competitionSelector =
            &AddCompetitionCarousel(object, "Competition", ui::TopBand(76, 72, 28));
        selection.teamsSelector = &AddClubCarousel(object, "Club", ui::Inset(28, 168, 28, 28));
        selection.competitionSelector->children = selection.teamsSelector;
        selection.competitionSelector->downNeighbour = selection.teamsSelector.Get();
        selection.teamsSelector->upNeighbour = selection.competitionSelector.Get();
        return selection;
    };
    PanelTeamSelection& home = panel(true);
    PanelTeamSelection& away = panel(false);
    auto& hints = frame.object.Add<HintsFollowTheFocus>();
    hints.home = &home;
    hints.atHome = homeHints.Get<ui::Graphic>();
    hints.atAway = &awayHints;
    awayHints.SetActive(false);
    screen.panelLocal = &home;
    screen.panelVisit = &away;
    screen.textLocalTeam = home.teamsSelector->text;
    screen.textVisitTeam = away.teamsSelector->text;
    screen.textLocalTeamCompetition = home.competitionSelector->text;
    screen.textVisitTeamCompetition = away.competitionSelector->text;
    screen.accept = &widgets::ProceedButton(frame, T("Main Menu/Continue"), screen);
    return screen;
}

}  // namespace

VIEW_ChooseTeamTrain& BuildChooseTeamTrain(SceneObject& canvas) {
    const widgets::ScreenFrame frame =
        widgets::Frame(canvas, "ChooseTeamTrain", T("Main Menu/Choose Team"),
                       {{Keys::LeftRight, T("Hint/Change")},
                        {Keys::Submit, T("Hint/Continue")},
                        {Keys::Cancel, T("Hint/Back")}});
    auto& screen = frame.object.Add<VIEW_ChooseTeamTrain>();
    widgets::BackButton(frame, screen);
    BindViewHooks(frame.view, screen);
    ui::Image& card = widgets::Panel(frame.body, "Panel", ui::Centred({}, {600, 420}));
    SideSelectorTeams& carousel = AddClubCarousel(card.Object(), "Club", ui::Fill(28));
    screen.sideSelectorTeams = &carousel;
    screen.textLocalTeam = carousel.text;
    frame.view.defaultSelection = &carousel;
    screen.accept = &widgets::ProceedButton(frame, T("Main Menu/Continue"), screen);
    return screen;
}

}  // namespace menu

void AddPreMatchScreens(const MenuStage& stage) {
    using namespace menu;
    ui::View& side = ViewOf(BuildChooseSide(stage.canvas));
    ui::View& clubs = ViewOf(BuildChooseTeam(stage.canvas));
    ui::View& lineUp = ViewOf(BuildLineUp(stage.canvas));
    ui::View& kits = ViewOf(BuildKits(stage.canvas));
    ui::View& loading = ViewOf(BuildLoading(stage.canvas));

    ui::NavigationGraph& graph = stage.graph;
    // A friendly. The line-up comes before the kits: it skips itself when the computer plays both
    // sides, and then the kits' "back" leads past it.
    graph.AddNode("F.Side", side).On("Select", "F.Clubs").On("Back", "Main");
    graph.AddNode("F.Clubs", clubs).On("Select", "F.Lineup").On("Back", "F.Side");
    graph.AddNode("F.Lineup", lineUp).On("Select", "F.Kit").On("Back", "F.Clubs");
    graph.AddNode("F.Kit", kits)
        .On("Select", "Loading")
        .On("Back", "F.Lineup")
        .On("Back2ChooseTeam", "F.Clubs");
    // From the competition hub: the line-up alone, or the road to the next match.
    graph.AddNode("H.Lineup", lineUp).On("Select", "Hub").On("GoToPantallitaTorneo", "Hub");
    graph.AddNode("C.Side", side).On("Select", "C.Lineup").On("Back", "Hub");
    graph.AddNode("C.Lineup", lineUp).On("Select", "C.Kit").On("GoToPantallitaTorneo", "Hub");
    graph.AddNode("C.Kit", kits)
        .On("Select", "Loading")
        .On("Back", "C.Lineup")
        .On("Back2ChooseTeam", "Hub");
    // Penalty practice has no line-up: its club's file belongs to the competition.
    graph.AddNode("P.Kit", kits)
        .On("Select", "Loading")
        .On("Back", "Training")
        .On("Back2ChooseTeam", "Training");
    // The fade has to finish before the match comes in, so "Game Loaded" leads nowhere.
    graph.AddNode("Loading", loading);
}

}  // namespace game
