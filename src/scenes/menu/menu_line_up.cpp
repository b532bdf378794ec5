// The line-up sheet, the kit choice and the loading screen.
#include <fmt/core.h>

#include "frontend/line_up_widgets.h"
#include "frontend/view_loading_match.h"
#include "frontend/view_outfit.h"
#include "frontend/view_pre_field.h"
#include "presentation/camera_manager.h"
#include "presentation/tips.h"
#include "scenes/menu/menu_screens.h"
#include "startup/loading.h"

namespace game::menu {
namespace {

using widgets::Hint;
using widgets::Keys;

constexpr Vec2 kPitch{720, 424};
constexpr float kToken = 60;  // a twelfth of the least height, for a finger

// Where each place of a formation stands on the drawn pitch: from the own goal line to the
// other, and from one touch line to the other. The keeper first, then each line from its right
// wing, at the bottom of the drawing, as the match orders the places.
struct Formation {
    // Compared with the formation selector's Current() in BuildLineUp, so it has to be spelled
    // exactly as the selector spells it.
    const char* name;
    // The position in the array becomes the token's index and its slot in listIcons, so the order
    // matters as much as the coordinates.
    std::array<Vec2, kStarters> places;
};
// A token of 60 with its name plate of 24 below takes 84 units of the pitch's 424, so men standing
// one above the other need about 0.2 between them. The centre-backs of 5-3-2 are 0.23 apart, which
// is 97.5 units.
constexpr Formation kFormations[] = {
    {"4-3-3",
     {{{0.09f, 0.5f},
       {0.26f, 0.86f},
       {0.24f, 0.62f},
       {0.24f, 0.38f},
       {0.26f, 0.14f},
       {0.42f, 0.76f},
       {0.40f, 0.5f},
       {0.42f, 0.24f},
       {0.64f, 0.82f},
       {0.68f, 0.5f},
       {0.64f, 0.18f}}}},
    // The wing-backs stand up beside the three centre-backs, so that five names fit across.
    {"5-3-2",
     {{{0.09f, 0.5f},
       {0.43f, 0.87f},
       {0.275f, 0.73f},
       {0.275f, 0.5f},
       {0.275f, 0.27f},
       {0.43f, 0.1f},
       {0.58f, 0.73f},
       {0.58f, 0.5f},
       {0.58f, 0.27f},
       {0.76f, 0.64f},
       {0.76f, 0.36f}}}},
    {"3-4-3",
     {{{0.09f, 0.5f},
       {0.275f, 0.73f},
       {0.275f, 0.5f},
       {0.275f, 0.27f},
       {0.43f, 0.87f},
       {0.47f, 0.64f},
       {0.47f, 0.36f},
       {0.43f, 0.1f},
       {0.68f, 0.73f},
       {0.68f, 0.5f},
       {0.68f, 0.27f}}}},
};

// What both kinds of token show: a disc with the rating inside a ring of the position's colour,
// and the name on a plate of the place's colour.
template <class Token>
Token& AddToken(SceneObject& object, int place) {
    // Serves both kinds of token because it touches only fields that both have. What is added
    // later is drawn over what came before, so the order below is the layering: glow, disc, ring,
    // portrait, badge.
    auto& token = object.Add<Token>();
    token.index = place;
    // The negative inset lets the glow reach 8 past the token on each side, so it is 76 across
    // around a starter's 60. It starts switched off.
    token.hovered =
        &widgets::Box(object, "Hovered", ui::Fill(-8), WithAlpha(palette::kAccent, 0.3f), kRound);
    token.hovered->Object().SetActive(false);
    ui::Image& disc = widgets::Box(object, "Disc", ui::Fill(), palette::kRaised, kRound);
    disc.selectedColor = palette::kAccent;
    token.markColor = &widgets::Outline(object, "Mark", ui::Fill(), kWhite, 4, kRound);
    // Drawn after the ring, which is 4 thick, so the inset of 5 is what keeps the portrait from
    // covering it.
    token.picture = &widgets::Picture(object, "Portrait", ui::Fill(5));
    // The rating on a badge at the disc's shoulder, clear of the face.
    SceneObject& badge =
        widgets::Box(object, "Badge", ui::Around(ui::kTopRight, {-4, -4}, {30, 22}), kWhite, 6)
            .Object();
    token.number = &widgets::Heading(badge, "Rating", ui::Fill(1), "", 20);
    token.number->color = palette::kOnAccent;
    // The portrait covers the disc, so the selection shows as a ring around it, as elsewhere.
    widgets::SelectionRing(object, kRound);
    return token;
}

// Turns a place's fractions into an offset from the middle of the pitch. The vertical part changes
// sign because the fractions run down the drawing while offsets run up. The second place of 4-3-3,
// at (0.26, 0.86), lands at (-172.8, -152.6), left of the middle and below it.
IconBase& StarterToken(SceneObject& layout, int place, Vec2 spot) {
    const Vec2 offset((spot.x - 0.5f) * kPitch.x, (0.5f - spot.y) * kPitch.y);
    SceneObject& object =
        ui::AddElement(layout, fmt::format("Place{}", place), ui::Centred(offset, Vec2(kToken)));
    auto& token = AddToken<PlayerIcon>(object, place);
    // The offset equals the plate's height, so the plate hangs just under the token. At 130 it is
    // wider than the 60 of the disc, to give the name room.
    token.color = &widgets::Box(object, "NamePlate", ui::At(ui::kBottom, {0, -24}, {130, 24}),
                                palette::kNight, 6);
    token.name = &widgets::Label(token.color->Object(), "Name", ui::Fill(2), "", 17);
    return token;
}

// Places count on from the starters, so the first substitute gets row 0. Rows begin at 36, under
// the bench's heading, and step by 60: row 2 starts at 156, ends at 208 and leaves 8 before the
// next.
IconBase& SubstituteToken(SceneObject& bench, int place) {
    constexpr float kRow = 60;
    const int row = place - kStarters;
    SceneObject& plate = widgets::Box(bench, fmt::format("Place{}", place),
                                      ui::TopBand(36 + row * kRow, kRow - 8), palette::kNight, 10)
                             .Object();
    // The token sits on this disc, 46 across, and not on the whole plate, so the glow and the
    // rings made by AddToken fit the portrait. The coloured part is the plate's own image, where a
    // starter has a separate box.
    SceneObject& disc = ui::AddElement(plate, "Token", ui::At(ui::kLeft, {4, 0}, Vec2(kRow - 14)));
    auto& token = AddToken<SubstitutesIcon>(disc, place);
    // Right of the bench lies only the continue button, which a press would take by surprise.
    token.rightNeighbour = &token;
    token.color = plate.Get<ui::Image>();
    token.name = &widgets::Label(plate, "Name", ui::Inset(kRow, 0, 6, 0), "", 19, ui::Align::Left);
    return token;
}

// Left from the bench leads to the nearest man on the pitch of the formation on show, never up to
// the formation above it, which a press there would turn unasked.
class BenchLeadsToThePitch : public Component {
public:
    Handle<VIEW_PreField> screen;

private:
    // Worked out again on each update, because the formation on show can change and the nearest
    // man with it. Without a screen or a formation the neighbours stay as they were.
    void OnLateUpdate() override {
        if (!screen || !screen->currentTactics) return;
        for (IconBase* substitute : screen->substitutes) {
            if (!substitute) continue;
            const Vec2 from = ui::ScreenBoxOf(substitute->Object()).Centre();
            IconBase* nearest = nullptr;
            // Starting from infinity lets the first man found take the lead, and the strict
            // comparison below keeps the earlier one in the list on a tie.
            float nearestDistance = INFINITY;
            for (IconBase* starter : screen->currentTactics->listIcons) {
                if (!starter) continue;
                const float distance = Distance(ui::ScreenBoxOf(starter->Object()).Centre(), from);
                if (distance < nearestDistance) {
                    nearest = starter;
                    nearestDistance = distance;
                }
            }
            // Written even when no man was found, so a formation without tokens clears the link
            // and none stays to a formation no longer on show.
            substitute->leftNeighbour = nearest;
        }
    }
};

PanelPlayerSpecs& StatsPanel(SceneObject& parent, std::string name, const ui::Layout& layout) {
    SceneObject& card = widgets::Panel(parent, std::move(name), layout).Object();
    auto& panel = card.Add<PanelPlayerSpecs>();
    panel.namePlayer = &widgets::Heading(card, "Name", ui::TopBand(10, 36, 12), "", 30);
    // Paired by position with fields below: terms[i] names the row and its translation, and
    // fields[i] receives the text of its value. An entry added or moved in one needs the same in
    // the other, and the count of 7 has to follow.
    const char* terms[] = {"Speed", "Stamina", "Force", "Pass", "Control", "Shoot", "Air"};
    std::array<Handle<ui::Text>*, 7> fields = {&panel.Spe, &panel.Res, &panel.Str, &panel.Pas,
                                               &panel.Ctr, &panel.Sho, &panel.Air};
    for (int i = 0; i < 7; ++i) {
        // The first row starts at 52, under the heading that ends at 46. The seventh starts at 208
        // and ends at 232, which is the least height a card must have.
        const ui::Layout row = ui::TopBand(52 + i * 26, 24, 14);
        SceneObject& line = ui::AddElement(card, terms[i], row);
        widgets::Caption(line, "Stat", ui::Fill(), T(std::string("Stat/") + terms[i]), 19,
                         ui::Align::Left);
        *fields[i] = &widgets::Label(line, "Value", ui::Fill(), "", 20, ui::Align::Right);
    }
    return panel;
}

}  // namespace

VIEW_PreField& BuildLineUp(SceneObject& canvas) {
    const widgets::ScreenFrame frame = widgets::Frame(canvas, "LineUp", T("Main Menu/Line-up"),
                                                      {{Keys::Move, T("Hint/Move")},
                                                       {Keys::Submit, T("Hint/Swap")},
                                                       {Keys::Cancel, T("Hint/Back")}});
    auto& screen = frame.object.Add<VIEW_PreField>();
    widgets::BackButton(frame, screen);
    BindViewHooks(frame.view, screen);
    SceneObject& sheet = Sheet(frame);
    screen.goalKeeper = Rgb(0x6B4E12, 0.9f);
    screen.defender = Rgb(0x163A74, 0.9f);
    screen.middler = Rgb(0x175233, 0.9f);
    screen.attacker = Rgb(0x6E1F2A, 0.9f);

    // The club and the formation, above the pitch.
    SceneObject& top = ui::AddElement(sheet, "Club", ui::At(ui::kTopLeft, {}, {kPitch.x, 72}));
    screen.shield = &widgets::Picture(top, "Shield", ui::At(ui::kLeft, {}, {64, 64}));
    // The insets keep the name clear of the shield, 64 wide on the left, and of the formation box,
    // 280 wide on the right.
    screen.nameTeam =
        &widgets::Heading(top, "Name", ui::Inset(78, 0, 300, 0), "", 44, ui::Align::Left);
    SceneObject& carouselPlate =
        widgets::Box(top, "Formation", ui::At(ui::kRightSide, {}, {280, 64}),
                     WithAlpha(palette::kRaised, 0.7f), widgets::kCornerRadius)
            .Object();
    carouselPlate.Get<ui::Image>()->selectedColor = palette::kRaised;
    widgets::SelectionRing(carouselPlate);
    auto& formation = carouselPlate.Add<SideSelectorTactic>();
    widgets::Caption(carouselPlate, "Caption", ui::At(ui::kLeft, {16, 0}, {110, 40}),
                     T("Main Menu/Formation"), 19, ui::Align::Left);
    formation.text =
        &widgets::Heading(carouselPlate, "Label", ui::Inset(120, 0, 16, 0), "4-3-3", 40);
    formation.OnChangeTactic.Subscribe(&screen, &VIEW_PreField::OnChangeTactic);
    screen.sideSelectorTactic = &formation;

    SceneObject& pitch = widgets::Picture(sheet, "Pitch", ui::At(ui::kTopLeft, {0, -88}, kPitch),
                                          Sprite::Load("Ui/Pitch.png"))
                             .Object();
    // The places are fractions of the full 720 by 424, so the drawing has to fill that area
    // exactly, or the men would stand off its lines.
    pitch.Get<ui::Image>()->fit = ui::Image::Fit::Stretch;
    // Each formation gets its own full set of tokens, and only the layout in use is active, so a
    // change of shape needs no new objects. The screen's tactics keep the order of kFormations.
    for (const Formation& shape : kFormations) {
        SceneObject& layout = ui::AddElement(pitch, shape.name);
        auto& field = layout.Add<TacticFieldMENU>();
        field.name = shape.name;
        for (int place = 0; place < kStarters; ++place) {
            field.listIcons[place] = &StarterToken(layout, place, shape.places[place]);
        }
        // Were no name to match, each layout would be hidden and currentTactics not set here, a
        // case BenchLeadsToThePitch tests for.
        layout.SetActive(field.name == formation.Current());
        if (layout.IsActiveSelf()) screen.currentTactics = &field;
        screen.tactics.push_back(&field);
    }

    constexpr float kBenchWidth = 200;
    SceneObject& bench = ui::AddElement(
        sheet, "Bench",
        ui::At(ui::kTopLeft, {kPitch.x + widgets::kGap, 0}, {kBenchWidth, kSheet.y}));
    widgets::Heading(bench, "Heading", ui::TopBand(0, 30), T("Main Menu/Substitutes"), 30);
    // The squad's numbering goes on where the starters end, while the screen's array begins at 0:
    // with eleven starters, place 11 goes into slot 0.
    for (int place = kStarters; place < kSquadSize; ++place) {
        screen.substitutes[place - kStarters] = &SubstituteToken(bench, place);
    }
    // It is given the screen and not a formation, so it follows currentTactics when that changes.
    bench.Add<BenchLeadsToThePitch>().screen = &screen;

    // The panels take the width that the pitch, the bench and two gaps leave over. Each is half
    // the sheet's height less the gap, so that two panels and one gap fill it.
    const float panelsX = kPitch.x + kBenchWidth + 2 * widgets::kGap;
    const Vec2 panelSize(kSheet.x - panelsX, (kSheet.y - widgets::kGap) / 2);
    // The fields speak of left and right, but here the panels stand one above the other: leftPanel
    // on top, rightPanel below and hidden at first.
    screen.leftPanel = &StatsPanel(sheet, "Hovered", ui::At(ui::kTopLeft, {panelsX, 0}, panelSize));
    screen.rightPanel = &StatsPanel(
        sheet, "Picked", ui::At(ui::kTopLeft, {panelsX, -panelSize.y - widgets::kGap}, panelSize));
    screen.rightPanel->Object().SetActive(false);

    // Called after the pitch and the bench are built, so that the rings are drawn over the tokens.
    // They start hidden in the middle of the sheet.
    const auto mark = [&](const char* name, float size) -> SceneObject& {
        SceneObject& ring =
            widgets::Outline(sheet, name, ui::Centred({}, Vec2(size)), palette::kAccent, 5, kRound)
                .Object();
        ring.SetActive(false);
        return ring;
    };
    // Each ring is larger than the disc it goes with: 78 for a starter's 60 and 60 for a
    // substitute's 46, which leaves 9 and 7 free on each side.
    screen.selector = &mark("Picked", kToken + 18);
    screen.selectorSubstitutes = &mark("PickedSubstitute", 60);
    screen.transitionToChangeTeam.push_back(&sheet);

    ui::Button& accept = widgets::ProceedButton(frame, T("Main Menu/Continue"));
    // OnClickProceed takes the button as an argument, so a lambda supplies it. Both captures refer
    // to components in the scene and not to locals of this function.
    accept.onClick.Subscribe(&screen, [&screen, &accept] { screen.OnClickProceed(accept); });
    widgets::SelectionRing(accept.Object());
    screen.accept = &accept;
    // Opened from the hub the sheet has no opening of its own to choose it: a press goes on, and
    // never turns the formation unasked.
    frame.view.defaultSelection = &accept;
    return screen;
}

VIEW_Outfit& BuildKits(SceneObject& canvas) {
    const widgets::ScreenFrame frame = widgets::Frame(canvas, "Kits", T("Main Menu/Choose Kits"),
                                                      {{Keys::Move, T("Hint/Move")},
                                                       {Keys::Submit, T("Hint/Select")},
                                                       {Keys::Cancel, T("Hint/Back")}});
    auto& screen = frame.object.Add<VIEW_Outfit>();
    widgets::BackButton(frame, screen);
    BindViewHooks(frame.view, screen);
    SceneObject& sheet = Sheet(frame);

    constexpr float kColumn = 300;
    const auto side = [&](bool home) -> void {
        // The columns are centred at -300 and 300 and are 560 wide, so they cover -580 to -20 and
        // 20 to 580, with 40 between them.
        const float x = (home ? -1 : 1) * kColumn;
        SceneObject& column =
            widgets::Panel(sheet, home ? "Home" : "Away", ui::Centred({x, 0}, {560, kSheet.y}))
                .Object();
        widgets::Heading(column, "Side", ui::TopBand(12, 44),
                         T(home ? "Main Menu/Home" : "Main Menu/Away"), 40)
            .color = home ? palette::kHome : palette::kAway;
        ui::Image& shield =
            widgets::Picture(column, "Shield", ui::At(ui::kTop, {0, -60}, {72, 72}));
        ui::Text& name =
            widgets::Heading(column, "Name", ui::At(ui::kTop, {0, -136}, {500, 46}), "", 40);
        SceneObject& shirt = ui::AddElement(column, "Shirt", ui::Centred({0, -40}, {116, 116}));
        auto& preview = shirt.Add<ShirtPreview>();
        ui::Toggle& toggle =
            widgets::Toggle(column, "SecondKit", ui::BottomBand(20, widgets::kControlHeight, 50),
                            T("Main Menu/Second Kit"));
        // The layout is shared, and only the fields and the handler differ: the home column fills
        // the local ones, the away column the visit ones. The handlers are not passed the toggle,
        // so the screen has to hold it in its field.
        if (home) {
            screen.localShield = &shield;
            screen.localName = &name;
            screen.meshLocal = &preview;
            screen.toggleLocal = &toggle;
            toggle.onChanged.Subscribe(&screen, [&screen](ui::Toggle&) { screen.OnChangeLocal(); });
        } else {
            screen.visitShield = &shield;
            screen.visitName = &name;
            screen.meshVisit = &preview;
            screen.toggleVisit = &toggle;
            toggle.onChanged.Subscribe(&screen, [&screen](ui::Toggle&) { screen.OnChangeVisit(); });
        }
    };
    side(true);
    side(false);
    ui::Button& accept = widgets::ProceedButton(frame, T("Main Menu/Continue"));
    accept.onClick.Subscribe(&screen, &VIEW_Outfit::OnClickProceed);
    widgets::SelectionRing(accept.Object());
    screen.accept = &accept;
    frame.view.defaultSelection = &accept;
    return screen;
}

VIEW_LoadingMatch& BuildLoading(SceneObject& canvas) {
    const widgets::ScreenFrame frame = widgets::Frame(canvas, "Loading", T("Main Menu/Get Ready"),
                                                      {{Keys::Submit, T("Main Menu/Kick Off")}});
    auto& screen = frame.object.Add<VIEW_LoadingMatch>();
    BindViewHooks(frame.view, screen);
    SceneObject& sheet = Sheet(frame);

    // A tip on the left, the controls on the right.
    SceneObject& tipCard =
        widgets::Panel(sheet, "Tip", ui::At(ui::kTopLeft, {}, {560, 360})).Object();
    auto& tips = tipCard.Add<TipManager>();
    widgets::Heading(tipCard, "Heading", ui::TopBand(20, 48), T("Tips/Title"), 44).color =
        palette::kAccent;
    tips.spriteTipShow =
        &widgets::Picture(tipCard, "Picture", ui::At(ui::kTop, {0, -84}, {96, 96}));
    tips.textShow = &widgets::Label(tipCard, "Text", ui::Inset(32, 190, 32, 24), "", 27);
    tips.textShow->wraps = true;
    const std::pair<const char*, const char*> tipArt[] = {{"Tips/Charge", "ball"},
                                                          {"Tips/Aim", "right"},
                                                          {"Tips/Tackle", "whistle"},
                                                          {"Tips/Loft", "up"},
                                                          {"Tips/Line-up", "swap"}};
    // The term and its icon are added in the same pass, so that one index finds both.
    for (const auto& [term, icon] : tipArt) {
        tips.tipTerms.push_back(term);
        tips.tipSrpites.push_back(widgets::Icon(icon));
    }
    // The tip is there to be read while the match loads, and only then.
    frame.object.Add<WaitCamera>().timeLineStuff = &tipCard;

    SceneObject& controls =
        widgets::Panel(sheet, "Controls", ui::At(ui::kTopRight, {}, {560, 360})).Object();
    auto& wait = controls.Add<LoadingPleaseWait>();
    // The lines sit in a child of the card, so LoadingPleaseWait is not on the object it is given
    // as its game.
    SceneObject& content = ui::AddElement(controls, "Content");
    wait.game = &content;
    auto& instructions = content.Add<InstructionsManager>();
    widgets::Heading(content, "Heading", ui::TopBand(20, 48), T("Controls/Title"), 44).color =
        palette::kAccent;
    SceneObject& classic = ui::AddElement(content, "Classic", ui::Inset(32, 84, 32, 20));
    const std::pair<const char*, const char*> lines[] = {{"Controls/Move", "Controls/Arrows"},
                                                         {"Controls/Pass", "Z"},
                                                         {"Controls/Shoot", "X"},
                                                         {"Controls/AirPass", "C"},
                                                         {"Controls/Jump", "A"},
                                                         {"Controls/Switch", "S"},
                                                         {"Controls/Run", "Shift"},
                                                         {"Controls/Pause", "Esc"}};
    // Every line fits the card, under its heading.
    constexpr float kLinePitch = 32;
    // The card of 360 less 84 above and 20 below leaves 256, which is just eight lines of 32. A
    // ninth line would need a smaller pitch or a taller card.
    for (size_t i = 0; i < std::size(lines); ++i) {
        SceneObject& line =
            ui::AddElement(classic, lines[i].first, ui::TopBand(i * kLinePitch, kLinePitch - 2));
        widgets::Label(line, "What", ui::Fill(), T(lines[i].first), 26, ui::Align::Left);
        // The second column holds either a term or the name of a key, and the prefix tells which:
        // "Controls/Arrows" is translated, while "Z" and "Esc" are shown as they stand.
        const std::string key = std::string_view(lines[i].second).starts_with("Controls/")
                                    ? T(lines[i].second)
                                    : lines[i].second;
        widgets::Heading(line, "Key", ui::Fill(), key, 32, ui::Align::Right).color =
            palette::kAccent;
    }
    instructions.classicMobile = &classic;
    instructions.windows = &ui::AddElement(content, "Windows");
    instructions.touchableMobile = &ui::AddElement(content, "Touch");
    instructions.switchNintendo = &ui::AddElement(content, "Console");

    screen.loadingText = &widgets::Heading(sheet, "Progress", ui::BottomBand(40, 60), "", 48);
    // The button covers 30 to 110 above the bottom edge and the progress text 40 to 100, so they
    // share one spot. That is why the button starts switched off.
    ui::Button& accept = widgets::Button(sheet, "KickOff", ui::At(ui::kBottom, {0, 30}, {360, 80}),
                                         T("Main Menu/Kick Off"), "play");
    widgets::SelectionRing(accept.Object());
    accept.onClick.Subscribe(&screen, &VIEW_LoadingMatch::OnClickProceed);
    accept.Object().SetActive(false);
    screen.accept = &accept;
    screen.standAlone = &ui::AddElement(sheet, "StandAlone");
    screen.nintendoSwitch = &ui::AddElement(sheet, "Console");

    // The loader drives the end of this screen: its progress goes to UpdateProgressLoad, and once
    // the match is ready it calls ShowButtonSceneLoaded. With holdsActivation set the loaded match
    // waits to be let in, which leaves time for the press on the button and the fade.
    auto& loader = frame.object.Add<ui::SceneLoader>();
    loader.sceneName = "Match";
    loader.holdsActivation = true;
    loader.onProgress.Subscribe(&screen, &VIEW_LoadingMatch::UpdateProgressLoad);
    loader.onReady.Subscribe(&screen, &VIEW_LoadingMatch::ShowButtonSceneLoaded);
    screen.sceneLoader = &loader;
    // Last, so that it covers everything as it fades in.
    screen.imageFade = &widgets::Cover(frame.object, "Fade", 0);
    return screen;
}

}  // namespace game::menu
