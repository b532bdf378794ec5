// The screens of a competition: new or continue, its kind, the competition, the club, the hub,
// the league table and the cup bracket with its three-dimensional world.
#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "frontend/view_choose_competition.h"
#include "frontend/view_competition_hub.h"
#include "frontend/view_cup_bracket.h"
#include "frontend/view_league_table.h"
#include "scenes/menu/menu_screens.h"

namespace game {
namespace {

using menu::Sheet;
using menu::T;
using widgets::Hint;
using widgets::Keys;

// Card takes this off a card's width and keeps it centred in its share of the row, so each side
// gives up 14 and two neighbours stand 28 apart.
constexpr float kTileGap = 28;

// Two or three cards side by side across the sheet.
ui::Button& Card(SceneObject& row, const char* name, float from, float to, const char* term,
                 const char* icon, Color color) {
    // The card spans the fraction from `from` to `to` of the row and its full height, so halves
    // are written as 0 to 0.5 and 0.5 to 1.
    const ui::Layout place{{from, 0}, {to, 1}, ui::kCentre, {}, {-kTileGap, 0}};
    // One term yields both texts: "National" looks up "Main Menu/National" for the caption and
    // "Main Menu/National Detail" for the line under it, so a new card needs both entries.
    return widgets::Tile(row, name, place, T(std::string("Main Menu/") + term),
                         T(std::string("Main Menu/") + term + " Detail"), icon, color);
}

// A plate that shows the lime ring while it has the selection, with an arrow at each end.
template <class Carousel>
Carousel& CarouselPlate(SceneObject& parent, std::string name, const ui::Layout& layout,
                        float arrowSize) {
    // At rest the plate lets some of the background through; the selected colour below is the same
    // one at its own alpha, so selection changes the strength and not the hue.
    ui::Image& plate = widgets::Box(parent, std::move(name), layout,
                                    WithAlpha(palette::kRaised, 0.7f), widgets::kCornerRadius);
    plate.selectedColor = palette::kRaised;
    widgets::SelectionRing(plate.Object());
    SceneObject& object = plate.Object();
    // The carousel sits on the plate's own object, which is also the parent of its arrows. A type
    // used for Carousel must have OnPressLeft, OnPressRight, leftButton and rightButton, or the
    // template does not compile.
    auto& carousel = object.Add<Carousel>();
    ui::Button& left =
        widgets::IconButton(object, "Left", ui::At(ui::kLeft, {8, 0}, Vec2(arrowSize)), "left");
    ui::Button& right = widgets::IconButton(
        object, "Right", ui::At(ui::kRightSide, {-8, 0}, Vec2(arrowSize)), "right");
    // `carousel` is itself a reference, so the lambda refers to the component on the object and
    // not to a local that ends with this function.
    left.onClick.Subscribe(&carousel, [&carousel] { carousel.OnPressLeft(); });
    right.onClick.Subscribe(&carousel, [&carousel] { carousel.OnPressRight(); });
    carousel.leftButton = &left;
    carousel.rightButton = &right;
    return carousel;
}

// New or continue.

// Without a saved competition only the new card shows, and it stands in the middle of the row.
class CentreTheLoneCard : public Component {
public:
    Handle<SceneObject> continueCard;
    Handle<ui::Element> newCard;

private:
    // The check is repeated on each late update instead of once at build time, so the row follows
    // the continue card whenever it is shown or hidden later.
    void OnLateUpdate() override {
        // Both handles are filled in only after the component has been added, and either may be
        // empty; then there is nothing to place.
        if (!continueCard || !newCard) return;
        const bool alone = !continueCard->IsActiveSelf();
        // Alone, the new card spans 0.25 to 0.75 of the row, which is its middle; beside the
        // continue card it spans 0.5 to 1, the right half.
        const float from = alone ? 0.25f : 0.5f;
        // The exact comparison of floats is sound here because the anchor holds one of the same
        // two constants, and it leaves the element untouched while nothing changes.
        if (newCard->anchorMin.x == from) return;
        newCard->anchorMin.x = from;
        // Both anchors move together, so the card keeps half the row as its width, and the gap
        // that Card took off stays as it was.
        newCard->anchorMax.x = from + 0.5f;
    }
};

void AddNewOrContinue(const MenuStage& stage) {
    const widgets::ScreenFrame frame =
        widgets::Frame(stage.canvas, "NewOrContinue", T("Main Menu/Competition"),
                       {{Keys::LeftRight, T("Hint/Move")},
                        {Keys::Submit, T("Hint/Select")},
                        {Keys::Cancel, T("Hint/Back")}});
    auto& screen = frame.object.Add<VIEW_NewCompetitionOrContinue>();
    widgets::BackButton(frame, screen);

    SceneObject& cards = ui::AddElement(Sheet(frame), "Cards", ui::Inset(120, 30, 120, 40));
    ui::Button& next =
        Card(cards, "Continue", 0, 0.5f, "Continue Competition", "play", palette::kAccent);
    ui::Button& fresh = Card(cards, "New", 0.5f, 1, "New Competition", "plus", palette::kHome);
    next.onClick.Subscribe(&screen, &VIEW_NewCompetitionOrContinue::OnContinueCOmpetitionClick);
    fresh.onClick.Subscribe(&screen, &VIEW_NewCompetitionOrContinue::OnNewCompetitionClick);
    screen.continueCompo = &next;
    screen.newCompo = &fresh;
    // The detail text is found by its path inside the tile. If the tile has no such child,
    // continueDetail is left unset and the screen is built all the same.
    if (const SceneObject* detail = next.Object().FindChild("Caption/Detail")) {
        screen.continueDetail = detail->Get<ui::Text>();
    }
    // The component goes on the row and not on the continue card, because it has to work exactly
    // when that card is inactive.
    auto& centring = cards.Add<CentreTheLoneCard>();
    centring.continueCard = &next.Object();
    centring.newCard = fresh.Object().Get<ui::Element>();
    // The new card shows whether or not there is a saved competition, so the selection has
    // somewhere to land in both cases.
    frame.view.defaultSelection = &fresh;

    // These edges are named by strings and not by the buttons: a click goes to the screen's
    // handler first, and the names here must match the ones the screen uses.
    stage.graph.AddNode("NewOrContinue", frame.view)
        .On("NewCompetition", "Kind")
        .On("ContinueCompetition", "Hub")
        .On("Back", "Main");
}

// League or cup.

void AddKind(const MenuStage& stage) {
    const widgets::ScreenFrame frame =
        widgets::Frame(stage.canvas, "Kind", T("Main Menu/Choose Kind"),
                       {{Keys::LeftRight, T("Hint/Move")},
                        {Keys::Submit, T("Hint/Select")},
                        {Keys::Cancel, T("Hint/Back")}});
    auto& screen = frame.object.Add<VIEW_ChooseTypeTournament>();
    widgets::BackButton(frame, screen);

    SceneObject& cards = ui::AddElement(Sheet(frame), "Cards", ui::Inset(120, 30, 120, 40));
    ui::Button& league = Card(cards, "National", 0, 0.5f, "National", "table", palette::kAccent);
    ui::Button& cup = Card(cards, "Continental", 0.5f, 1, "Continental", "trophy", palette::kGold);
    // The handler is given the button that was pressed, which a plain member subscription would
    // not pass on, hence the lambda.
    league.onClick.Subscribe(&screen, [&screen, &league] { screen.OnNationalClick(league); });
    cup.onClick.Subscribe(&screen, [&screen, &cup] { screen.OnContinentalClick(cup); });
    frame.view.defaultSelection = &league;

    // Both cards lead to the same node, so the graph does not carry the choice between league and
    // cup; only the two click handlers tell them apart.
    stage.graph.AddNode("Kind", frame.view)
        .On(league, "Tournament")
        .On(cup, "Tournament")
        .On("Back", "NewOrContinue");
}

// The competition, with its cover.

AnimatorController& CoverAnimation() {
    constexpr float kTurnSeconds = 0.3f;
    // The controller is built on the first call by the lambda that runs at once, and later calls
    // return the same one. Being static, it outlives the animators that refer to it by reference
    // during the menu.
    static AnimatorController cover = [] {
        AnimatorController controller("Cover");
        controller.Triggers({"Close", "Open"});
        // A card that turns edge-on to close and back to open, and floats while open.
        const auto turn = [](float from, float to) {
            // The widths are captured by value, because this function object is kept in the
            // controller long after `turn` has returned.
            return [from, to](SceneObject& object, float phase) {
                // With turn(0, 1) the eased width is 0 at phase 0, 0.5 at phase 0.5 and 1 at phase
                // 1; turn(1, 0) runs the same way backwards.
                const float width = from + (to - from) * Eased(Ease::InOutSine, phase);
                // The floor of 0.02 keeps the edge-on card from a scale of zero, which would leave
                // its transform without an inverse.
                object.SetLocalScale({std::max(width, 0.02f), 1, 1});
            };
        };
        controller.State("Opening").Lasts(kTurnSeconds).Animate(turn(0, 1)).Then("LoopCover");
        controller.State("LoopCover")
            .Lasts(3)
            .Loops()
            .Animate([](SceneObject& object, float phase) {
                // The sine is zero at phase 0 and at phase 1, so the loop closes without a jump
                // and also takes over smoothly from the scale of 1 that Opening ends on. The swing
                // is 1.5 percent either way.
                object.SetLocalScale(Vec3(1 + 0.015f * std::sin(phase * 2 * kPi)));
            });
        controller.State("Closing").Lasts(kTurnSeconds).Animate(turn(1, 0)).Then("Closed");
        // Closed has neither an animation nor a successor, so the card stays at the narrow width
        // Closing left it with until Open is triggered.
        controller.State("Closed");
        // Both triggers are accepted from any state, so a card can be told to close while it is
        // still opening, and the other way round.
        controller.FromAny("Closing", Triggered("Close"));
        controller.FromAny("Opening", Triggered("Open"));
        return controller;
    }();
    return cover;
}

void AddTournament(const MenuStage& stage) {
    const widgets::ScreenFrame frame =
        widgets::Frame(stage.canvas, "Tournament", T("Main Menu/Choose Competition"),
                       {{Keys::LeftRight, T("Hint/Change")},
                        {Keys::Submit, T("Hint/Select")},
                        {Keys::Cancel, T("Hint/Back")}});
    SceneObject& sheet = Sheet(frame);

    SceneObject& card =
        widgets::Panel(sheet, "Cover", ui::At(ui::kTop, {0, 0}, {520, 360})).Object();
    // The animator scales the whole card, and the art below is its child, so panel and picture
    // turn as one.
    card.Add<Animator>(CoverAnimation());
    ui::Image& cover = widgets::Picture(card, "Art", ui::Fill(24));

    auto& carousel = CarouselPlate<SideSelectorCompetition>(
        sheet, "Competition", ui::At(ui::kBottom, {0, 40}, {640, 80}), 56);
    carousel.shield =
        &widgets::Picture(carousel.Object(), "Emblem", ui::At(ui::kLeft, {80, 0}, {44, 44}));
    // The left inset of 136 clears the emblem, which ends at 80 + 44 = 124, and the right inset of
    // 80 clears the arrow, which takes 8 + 56 = 64.
    carousel.text = &widgets::Heading(carousel.Object(), "Name", ui::Inset(136, 0, 80, 0), "", 36,
                                      ui::Align::Left);
    carousel.competitionInternational = widgets::Icon("star");
    // The list holds addresses so that the loop writes into the carousel's own fields; copies of
    // the sprites would be lost.
    for (Sprite* emblem :
         {&carousel.competitionSpain, &carousel.competitionItaly, &carousel.competitionEngland,
          &carousel.competitionFrench, &carousel.competitionGermany}) {
        *emblem = widgets::Icon("trophy");
    }

    // The accept button is only pressed from code: it leads nowhere of its own.
    ui::Button& accept =
        widgets::Button(frame.object, "Accept", ui::At(ui::kBottomRight, {}, {}), "");
    // An inactive button is neither seen nor reached by the selection, yet the screen can still
    // hold it through `accept`.
    accept.Object().SetActive(false);
    auto& screen = frame.object.Add<VIEW_ChooseTournament>();
    screen.competitionCover = &cover;
    screen.accept = &accept;
    screen.selectorCompetition = &carousel;
    screen.worldCover = Sprite::Load("Ui/Covers/International.png");
    screen.SpainCover = Sprite::Load("Ui/Covers/Spain.png");
    screen.FranceCover = Sprite::Load("Ui/Covers/France.png");
    screen.GermanCover = Sprite::Load("Ui/Covers/Germany.png");
    screen.ItalyCover = Sprite::Load("Ui/Covers/Italy.png");
    screen.EnglandCover = Sprite::Load("Ui/Covers/England.png");
    screen.EuropeCover = Sprite::Load("Ui/Covers/Europe.png");
    screen.AmericaCover = Sprite::Load("Ui/Covers/America.png");
    widgets::BackButton(frame, screen);
    widgets::ProceedButton(frame, T("Hint/Continue"), screen);
    // The selection starts on the carousel, since left and right change the competition on this
    // screen and Proceed has a key of its own.
    frame.view.defaultSelection = &carousel;

    stage.graph.AddNode("Tournament", frame.view).On("Select", "Club").On("Back", "Kind");
}

// The club.

void AddClub(const MenuStage& stage) {
    const widgets::ScreenFrame frame =
        widgets::Frame(stage.canvas, "Club", T("Main Menu/Choose Club"),
                       {{Keys::LeftRight, T("Hint/Change")},
                        {Keys::Submit, T("Hint/Select")},
                        {Keys::Cancel, T("Hint/Back")}});
    auto& carousel =
        CarouselPlate<SideSelectorTeams>(Sheet(frame), "Club", ui::Centred({}, {560, 400}), 64);
    // The side insets of 96 clear the arrows, which take 8 + 64 = 72, and the bottom inset of 84
    // clears the name's band, which rises to 16 + 52 = 68.
    carousel.shield = &widgets::Picture(carousel.Object(), "Shield", ui::Inset(96, 24, 96, 84));
    carousel.text =
        &widgets::Heading(carousel.Object(), "Name", ui::BottomBand(16, 52, 88), "", 44);

    auto& screen = frame.object.Add<VIEW_ChooseTeamTournament>();
    screen.sideSelectorTeams = &carousel;
    widgets::BackButton(frame, screen);
    widgets::ProceedButton(frame, T("Hint/Continue"), screen);
    frame.view.defaultSelection = &carousel;

    stage.graph.AddNode("Club", frame.view).On("Select", "Hub").On("Back", "Tournament");
}

// The hub.

void AddHub(const MenuStage& stage) {
    const widgets::ScreenFrame frame = widgets::Frame(stage.canvas, "Hub", "",
                                                      {{Keys::LeftRight, T("Hint/Move")},
                                                       {Keys::Submit, T("Hint/Select")},
                                                       {Keys::Cancel, T("Hint/Back")}});
    auto& screen = frame.object.Add<VIEW_PantallitaTorneo>();
    // The frame was made with an empty title; handing its text to the screen lets the screen write
    // the title once it knows the competition.
    screen.competitionTitle = &frame.title;
    widgets::BackButton(frame, screen);
    SceneObject& sheet = Sheet(frame);

    // The next fixture: the two shields either side of three lines of text.
    constexpr float kShield = 168;
    // The bottom inset keeps 128 of the sheet free for the band of buttons built further down.
    SceneObject& panel = widgets::Panel(sheet, "Fixture", ui::Inset(0, 0, 0, 128)).Object();
    screen.typeCompetition = &widgets::Caption(panel, "Kind", ui::TopBand(22, 34), "", 26);
    widgets::Box(panel, "Rule", ui::At(ui::kTop, {0, -64}, {96, 4}), palette::kAccent, 2);
    screen.localShield =
        &widgets::Picture(panel, "Home", ui::At(ui::kLeft, {48, -14}, Vec2(kShield)));
    screen.visitShield =
        &widgets::Picture(panel, "Away", ui::At(ui::kRightSide, {-48, -14}, Vec2(kShield)));
    // 168 + 72 = 240. A shield ends 48 + 168 = 216 from the panel's edge, so the texts begin 24
    // beyond it on either side. A change of the shields' 48 must be matched here.
    const float besideShields = kShield + 72;
    screen.textInformative =
        &widgets::Heading(panel, "Next", ui::Inset(besideShields, 84, besideShields, 226), "", 36);
    screen.textInformative2 = &widgets::Heading(
        panel, "Fixture", ui::Inset(besideShields, 150, besideShields, 130), "", 48);
    screen.textInformative3 =
        &widgets::Label(panel, "Stage", ui::Inset(besideShields, 250, besideShields, 50), "", 30);

    SceneObject& buttons =
        ui::AddElement(sheet, "Buttons", ui::BottomBand(0, widgets::kControlHeight));
    const auto button = [&](const char* name, int column, const char* term,
                            const char* icon) -> ui::Button& {
        // Column 1 of 4 runs from 0.25 to 0.5 of the band. The division needs the cast to float:
        // between integers it would give 0 for every column but the end of the last.
        constexpr int kColumns = 4;
        const ui::Layout place{{column / float(kColumns), 0},
                               {(column + 1) / float(kColumns), 1},
                               ui::kCentre,
                               {},
                               {-widgets::kGap, 0}};
        return widgets::Button(buttons, name, place, T(std::string("Main Menu/") + term), icon);
    };
    ui::Button& play = button("Play", 0, "Play Match", "play");
    ui::Button& simulate = button("Simulate", 1, "Simulate", "fast");
    ui::Button& team = button("Team", 2, "Manage Team", "shirt");
    ui::Button& standings = button("Standings", 3, "Standings", "table");
    play.onClick.Subscribe(&screen, &VIEW_PantallitaTorneo::OnClickNextMatch);
    simulate.onClick.Subscribe(&screen, &VIEW_PantallitaTorneo::OnClickSimulateMatch);
    team.onClick.Subscribe(&screen, &VIEW_PantallitaTorneo::OnClickManageTeam);
    standings.onClick.Subscribe(&screen, &VIEW_PantallitaTorneo::OnClickClasification);
    screen.accept = &play;
    // Team and standings are left out of this list, so they remain usable when the season has no
    // match left to play or simulate.
    screen.buttonsToHideWhenEndSeason = {&play, &simulate};
    screen.clasificationButton = &standings;
    frame.view.defaultSelection = &play;

    // Standings has two possible targets, the table or the bracket, so its edges hang on event
    // names that the screen picks and not on the button. Simulate has no edge, as it leaves the
    // player in the hub.
    stage.graph.AddNode("Hub", frame.view)
        .On("JugSigPar", "C.Side")
        .On(team, "H.Lineup")
        .On("GoToClassification", "Table")
        .On("GoToCupViewer", "Bracket")
        .On("Back", "Main");
}

// The league table.

constexpr float kRowHeight = 46;
// The columns of numbers, from the right: points, against, for, lost, drawn, won.
constexpr float kNumberWidth = 84;
// The order must match the `numbers` array in BuildTableRow: the header and the rows both place
// column n with NumberColumn(n), and only this order ties a heading to its figures.
constexpr const char* kNumberTerms[] = {"Table/Points", "Table/Against", "Table/For",
                                        "Table/Lost",   "Table/Drawn",   "Table/Won"};

// A number column's place in a row.
ui::Layout NumberColumn(int fromRight) {
    // Column 0 ends 16 from the right edge and column 5 begins 16 + 6 * 84 = 520 from it, which is
    // the right inset the club's name uses to stay clear of the numbers.
    return ui::At(ui::kRightSide, {-16 - fromRight * kNumberWidth, 0}, {kNumberWidth, kRowHeight});
}

// Fills an object that the caller has made; it adds the layout element itself, so the object must
// come without one.
void BuildTableRow(SceneObject& row) {
    ui::Element& element = row.Add<ui::Element>();
    element.SetLayout(ui::At(ui::kTop, {}, {0, kRowHeight}));
    // These anchors replace the ones from the layout above and stretch the row across its parent.
    // The width of 0 in that layout then means no more and no less than the parent's width.
    element.anchorMin = {0, 1};
    element.anchorMax = {1, 1};
    element.pivot = ui::kTop;
    ui::Image& plate = row.Add<ui::Image>();
    plate.color = WithAlpha(palette::kRaised, 0.4f);
    plate.cornerRadius = 8;

    auto& rank = row.Add<TeamRank>();
    rank.rankingPos =
        &widgets::Heading(row, "Position", ui::At(ui::kLeft, {8, 0}, {56, kRowHeight}), "", 30);
    rank.shield = &widgets::Picture(row, "Shield", ui::At(ui::kLeft, {72, 0}, {36, 36}));
    rank.nameTeam = &widgets::Label(row, "Club", ui::Inset(124, 0, 16 + 6 * kNumberWidth, 0), "",
                                    26, ui::Align::Left);
    // Pointers to the handles, from the right like kNumberTerms, let one loop build the labels and
    // store each in its own field. Against comes before for in both lists.
    Handle<ui::Text>* numbers[] = {&rank.points,     &rank.ga,        &rank.gf,
                                   &rank.gamesLoses, &rank.gamesDraw, &rank.gamesWin};
    for (int column = 0; column < std::ssize(numbers); ++column) {
        *numbers[column] = &widgets::Label(row, kNumberTerms[column], NumberColumn(column), "", 26);
    }
    (*numbers[0])->typeface = ui::Typeface::Bold;
}

void AddTable(const MenuStage& stage) {
    const widgets::ScreenFrame frame =
        widgets::Frame(stage.canvas, "Table", T("Main Menu/League Table"),
                       {{Keys::UpDown, T("Hint/Scroll")}, {Keys::Cancel, T("Hint/Back")}});
    auto& screen = frame.object.Add<VIEW_Classification>();
    widgets::BackButton(frame, screen);
    SceneObject& panel = widgets::Panel(frame.body, "Panel", ui::Fill()).Object();

    // The header keeps 16 from the panel's sides, the same as the list below, so that NumberColumn
    // gives the same places in both and the headings stand over their figures.
    SceneObject& header = ui::AddElement(panel, "Header", ui::TopBand(8, kRowHeight, 16));
    widgets::Caption(header, "Club", ui::Inset(124, 0, 16 + 6 * kNumberWidth, 0), T("Table/Club"),
                     22, ui::Align::Left);
    for (int column = 0; column < std::ssize(kNumberTerms); ++column) {
        widgets::Caption(header, kNumberTerms[column], NumberColumn(column),
                         T(kNumberTerms[column]), 22);
    }

    // The list begins at 8 + 46 = 54 from the top, just where the header ends.
    ui::ScrollView& list =
        widgets::ScrollList(panel, "List", ui::Inset(16, 8 + kRowHeight, 16, 12), kRowHeight * 20);
    screen.contentList = list.content;
    screen.scrollbar = list.bar;
    // The step from row to row is 50 for a row 46 high, which leaves 4 between two plates.
    screen.rowHeight = kRowHeight + 4;
    // The screen receives the function itself and can call it for as many rows as the league has
    // clubs.
    screen.prefabListItemRank = BuildTableRow;

    stage.graph.AddNode("Table", frame.view).On("Back", "Hub");
}

// The cup bracket.

constexpr float kSlotWidth = 40;
// Slots 10 high whose middles lie 2 * 6 = 12 apart leave 2 between the two clubs of a tie.
constexpr float kSlotHeight = 10;
constexpr float kClubOffset = 6;  // of each club's slot from the middle of its tie
// Columns 60 apart with slots 40 wide leave a gap of 20, in which BuildTie fits all its
// connectors.
constexpr float kColumnPitch = 60;
// A tie is 2 * 6 + 10 = 22 high, so 8 remain between neighbours in the outermost column.
constexpr float kOuterTiePitch = 30;  // between the ties of a half's first column
constexpr float kLineWidth = 1.2f;
constexpr int kHalfStages = 5;  // from the round of 64 to the semi-finals
// Sixteen ties in each half make 32 ties, or 64 clubs. Each stage halves the number, so the five
// stages hold 16, 8, 4, 2 and 1, and the two constants must change together.
constexpr int kOuterTies = 16;
constexpr int kRoundOf32 = 1;  // the first stage of the largest cup in the database
// The left half of the bracket lies towards -x, as the camera sees it.
constexpr float kScreenLeft = -1;

// Unlit materials show their colour without a light, and the bracket's world has none.
MaterialPtr Flat(Color color) { return Material::Unlit(color); }

// A thin bar from one point to another, in the bracket's plane.
SceneObject& Bar(SceneObject& parent, std::string name, Vec2 from, Vec2 to, Color color) {
    // The bar is a cube put at the midpoint, turned to the direction from `from` to `to` and
    // stretched to their distance.
    const Vec2 along = to - from;
    SceneObject& bar = parent.CreateChild(std::move(name), Vec3((from + to) * 0.5f, 0.2f));
    bar.SetLocalRotation(AngleAxis(std::atan2(along.y, along.x) * kRadToDeg, kForward));
    // The extra line width lets the bar reach 0.6 past each end, so bars that meet at a corner
    // fill it. A bar of no length becomes a small square, as happens with the Climb of a
    // semi-final, whose target is at its own height.
    bar.SetLocalScale({Length(along) + kLineWidth, kLineWidth, 0.4f});
    AddMesh(bar, Mesh::Cube(), Flat(color));
    return bar;
}

TeamSlotCupViewer& BuildTeamSlot(SceneObject& parent, std::string name, Vec2 at) {
    SceneObject& slot = parent.CreateChild(std::move(name), Vec3(at, 0));
    SceneObject& rim = slot.CreateChild("Rim");
    rim.SetLocalScale({kSlotWidth, kSlotHeight, 1});
    AddMesh(rim, Mesh::Cube(), Flat(kBlack));
    // The face is 1.2 smaller each way, which leaves a rim of 0.6 all round, and lies nearer to
    // the camera, which looks from negative z; otherwise the rim would hide it.
    SceneObject& face = slot.CreateChild("Face", {0, 0, -0.6f});
    face.SetLocalScale({kSlotWidth - 1.2f, kSlotHeight - 1.2f, 0.2f});
    AddMesh(face, Mesh::Cube(), Flat(kBlack));

    // The shield's middle is at -15, so with its size of 7 it covers -18.5 to -11.5 and stays
    // inside the slot's left end at -20.
    SceneObject& shield = slot.CreateChild("Shield", {kScreenLeft * (kSlotWidth / 2 - 5), 0, -1});
    shield.Add<SpriteRenderer>().size = Vec2(7);
    SceneObject& label = slot.CreateChild("Name", {-kScreenLeft * 3.5f, 0, -1});
    auto& text = label.Add<WorldText>();
    text.size = 3.4f;
    // The limit of 26 keeps a long name from running past the slot or over the shield.
    text.maxWidth = kSlotWidth - 14;
    return slot.Add<TeamSlotCupViewer>();
}

// A tie, with the connectors of its two clubs towards `toward`, the next stage's slot.
MatchSlotCupViewer& BuildTie(SceneObject& column, std::string name, Vec2 at, Vec2 toward) {
    SceneObject& tie = column.CreateChild(std::move(name), Vec3(at, 0));
    TeamSlotCupViewer& home = BuildTeamSlot(tie, "Home", {0, kClubOffset});
    TeamSlotCupViewer& away = BuildTeamSlot(tie, "Away", {0, -kClubOffset});

    // The sign turns the connectors towards the middle: 1 in the left half, where the next stage
    // lies to the right, and -1 in the right half.
    const float outward = toward.x > at.x ? 1 : -1;
    const float edge = outward * kSlotWidth / 2;
    // In the left half the edge is at 20 and the joint at 20 + 20 / 2 = 30, halfway across the gap
    // to the next column.
    const float joint = edge + outward * (kColumnPitch - kSlotWidth) / 2;
    Bar(tie, "Cylinder_Up", {edge, kClubOffset}, {joint, kClubOffset}, kBlack);
    Bar(tie, "Cylinder_Down", {edge, -kClubOffset}, {joint, -kClubOffset}, kBlack);
    const Color line = WithAlpha(palette::kLine, 1);
    Bar(tie, "Joint", {joint, kClubOffset}, {joint, -kClubOffset}, line);
    // Across, up or down to the next slot's height, and across again into it.
    const Vec2 target = toward - at - Vec2(outward * kSlotWidth / 2, 0);
    // All points are relative to the tie. With the next column 60 away, the target's x is 60 - 20
    // = 40, and the bend lies at (30 + 40) / 2 = 35, between joint and slot.
    const float bend = (joint + target.x) / 2;
    Bar(tie, "Lead", {joint, 0}, {bend, 0}, line);
    // For the topmost tie at height 225, whose next slot is at 210 + 6 = 216, the bar runs from 0
    // down to -9.
    Bar(tie, "Climb", {bend, 0}, {bend, target.y}, line);
    Bar(tie, "Entry", {bend, target.y}, target, line);

    auto& slot = tie.Add<MatchSlotCupViewer>();
    slot.teamLocal = &home;
    slot.teamVisit = &away;
    return slot;
}

// Where a half's ties stand: x by stage, each inner tie between the two that feed it.
std::array<std::vector<Vec2>, kHalfStages> TiePlaces(float side) {
    std::array<std::vector<Vec2>, kHalfStages> places;
    for (int k = 0; k < kOuterTies; ++k) {
        // The column is centred on zero: tie 0 stands at 7.5 * 30 = 225 and tie 15 at -225. The x
        // is filled in at the end for all stages.
        places[0].push_back({0, (kOuterTies / 2.0f - 0.5f - k) * kOuterTiePitch});
    }
    // Each stage reads the heights of the one before, so the stages must be built from the outside
    // in. The first pair, 225 and 195, gives 210, and the single semi-final ends at 0.
    for (int stage = 1; stage < kHalfStages; ++stage) {
        for (size_t k = 0; k + 1 < places[stage - 1].size(); k += 2) {
            places[stage].push_back({0, (places[stage - 1][k].y + places[stage - 1][k + 1].y) / 2});
        }
    }
    // In the left half stage 0 comes to -5.5 * 60 = -330 and stage 4 to -1.5 * 60 = -90, one pitch
    // outside the finalist's slot at -30.
    for (int stage = 0; stage < kHalfStages; ++stage) {
        for (Vec2& place : places[stage])
            place.x = side * (kHalfStages - stage + 0.5f) * kColumnPitch;
    }
    return places;
}

void BuildBracketWorld(VIEW_CupViewer& screen, const MenuStage& stage) {
    // The world is an object of its own and not a child of the canvas, as it is made of meshes
    // seen by its own camera.
    SceneObject& world = SceneObject::Create("CupBracket");
    screen.world = &world;
    screen.backdrop = &stage.backdrop;

    SceneObject& back = world.CreateChild("Backdrop", {0, 0, 8});
    back.SetLocalScale({1600, 900, 1});
    AddMesh(back, Mesh::Quad(), Flat(palette::kNight));

    const Vec2 finalHome{kScreenLeft * kColumnPitch / 2, 0},
        finalAway{-kScreenLeft * kColumnPitch / 2, 0};
    // Both arrays run from the outermost round inwards, so that their index is the stage index of
    // TiePlaces.
    Handle<SceneObject>* leftColumns[] = {&screen.treintadosavos_Left, &screen.dieciseisabos_Left,
                                          &screen.octavos_Left, &screen.cuartos_Left,
                                          &screen.semis_Left};
    Handle<SceneObject>* rightColumns[] = {&screen.treintadosavos_Right,
                                           &screen.dieciseisabos_Right, &screen.octavos_Right,
                                           &screen.cuartos_Right, &screen.semis_Right};
    for (float side : {kScreenLeft, -kScreenLeft}) {
        const bool isLeft = side == kScreenLeft;
        const auto places = TiePlaces(side);
        auto* const* columns = isLeft ? leftColumns : rightColumns;
        for (int s = 0; s < kHalfStages; ++s) {
            SceneObject& column =
                world.CreateChild(fmt::format("{}{}", isLeft ? "Left" : "Right", s));
            auto& round = column.Add<RoundCupViewer>();
            for (size_t k = 0; k < places[s].size(); ++k) {
                const bool isLast = s + 1 == kHalfStages;
                // Ties 2n and 2n + 1 feed tie n of the next stage, the even one into the upper
                // slot and the odd one into the lower, matching where BuildTie puts Home and Away.
                // Tie 5 leads to the lower slot of tie 2. The semi-final leads to its half's slot
                // in the final.
                const Vec2 next = isLast ? (isLeft ? finalHome : finalAway)
                                         : places[s + 1][k / 2] +
                                               Vec2(0, k % 2 == 0 ? kClubOffset : -kClubOffset);
                // The ties are added from the top down, so their index in the round equals k and
                // the pairing above holds for it too.
                round.matches.push_back(
                    &BuildTie(column, fmt::format("Tie{}", k), places[s][k], next));
            }
            *columns[s] = &column;
        }
    }

    // Each finalist's slot hangs under an object of its own half, and the tie's component sits on
    // a third. BuildTie is not used, since the final leads to no further slot and needs no
    // connectors.
    SceneObject& finalLeft = world.CreateChild("FinalLeft");
    SceneObject& finalRight = world.CreateChild("FinalRight");
    screen.final_Left = &finalLeft;
    screen.final_Right = &finalRight;
    SceneObject& final = world.CreateChild("Final");
    auto& finalTie = final.Add<MatchSlotCupViewer>();
    finalTie.teamLocal = &BuildTeamSlot(finalLeft, "Home", finalHome);
    finalTie.teamVisit = &BuildTeamSlot(finalRight, "Away", finalAway);
    screen.final = &final;
    // At height 22 with a size of 16 the trophy spans 14 to 30, clear of the finalists' slots,
    // which end at 5.
    SceneObject& trophy = world.CreateChild("Trophy", {0, 22, -1});
    trophy.Add<SpriteRenderer>().sprite = widgets::Icon("trophy");
    trophy.Get<SpriteRenderer>()->size = Vec2(16);
    trophy.Get<SpriteRenderer>()->color = palette::kGold;

    // The camera starts 600 in front of the bracket's plane, within the limits set below, and the
    // far plane of 2000 takes in the backdrop at z 8 even from the furthest allowed distance.
    SceneObject& camera = world.CreateChild("Camera", {0, 0, -600});
    auto& lens = camera.Add<Camera>();
    lens.depth = 10;
    lens.nearPlane = 1;
    lens.farPlane = 2000;
    lens.background = palette::kNight;
    screen.cam = &lens;
    // The camera pans in the plane where it stops in front of a tie, no further out than the ties
    // of the round of 32, so that from wherever it goes some of the bracket fills the picture.
    const std::vector<Vec2> widest = TiePlaces(kScreenLeft)[kRoundOf32];
    // The front place is the topmost one, at (-270, 210) in the left half. Its x is negative,
    // hence the absolute values, which make limits that are equal on both sides.
    const float reachAcross = std::abs(widest.front().x);
    const float reachUp = std::abs(widest.front().y);
    screen.limits = Bounds{{-reachAcross, -reachUp, -700}, {reachAcross, reachUp, -40}};
    // The finished world is switched off, so that its camera does not draw over the menu; the
    // screen holds it through `world` for when it is needed.
    world.SetActive(false);
}

void AddBracket(const MenuStage& stage) {
    const widgets::ScreenFrame frame =
        widgets::Frame(stage.canvas, "Bracket", T("Main Menu/Cup Bracket"),
                       {{Keys::Move, T("Hint/Look")}, {Keys::Cancel, T("Hint/Back")}});
    auto& screen = frame.object.Add<VIEW_CupViewer>();
    // The bracket passes under bands of its own night behind the title and the key hints, so that
    // no slot shows through their words.
    for (const ui::Layout& band :
         {ui::TopBand(0, widgets::kHeaderHeight), ui::BottomBand(0, widgets::kFooterHeight)}) {
        // Index 0 puts a band before its siblings in drawing order, so the title and hints, made
        // earlier by the frame, stay on top of it.
        widgets::Box(frame.object, "Band", band, palette::kNight).Object().SetSiblingIndex(0);
    }
    widgets::BackButton(frame, screen);
    // The screen component must exist first, because building the world fills in its fields.
    BuildBracketWorld(screen, stage);
    stage.graph.AddNode("Bracket", frame.view).On("Back", "Hub");
}

}  // namespace

void AddCompetitionScreens(const MenuStage& stage) {
    // The canvas may already carry this component, and a second one must not be added.
    if (!stage.canvas.Get<CANVAS_MainMenu>()) stage.canvas.Add<CANVAS_MainMenu>();
    // Edges name their targets by string, and some are declared before the target's node is added,
    // such as the one to Kind here, so a renamed node must be changed in each edge that leads to
    // it.
    AddNewOrContinue(stage);
    AddKind(stage);
    AddTournament(stage);
    AddClub(stage);
    AddHub(stage);
    AddTable(stage);
    AddBracket(stage);
}

}  // namespace game
