#include "scenes/match_scene.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/statemachine/state_machine.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scene_loader.h"
#include "foundations/globals.h"
#include "foundations/player_manager.h"
#include "match/arrow_selector.h"
#include "match/in_game_state.h"
#include "match/match_graph.h"
#include "match/penalties_array.h"
#include "match/pitch_triggers.h"
#include "match/referee.h"
#include "match/scorer_manager.h"
#include "match/scorer_time_hud.h"
#include "players/player_graph.h"
#include "presentation/goal_net.h"
#include "presentation/stadium.h"
#include "scenes/figures.h"
#include "scenes/loaders.h"
#include "scenes/match_markers.h"
#include "scenes/match_presentation.h"
#include "scenes/match_props.h"
#include "scenes/referee_close_up.h"
#include "scenes/shoot_out_panel.h"
#include "scenes/sounds.h"
#include "scenes/team_play.h"
#include "scenes/widgets.h"
#include "team/keeper_graph.h"
#include "team/team.h"

namespace game {

namespace {

// The pitch, in metres. The home side defends +z in the first half: the shoot-out's spot and the
// formations count on it.
constexpr float kHalfWidth = Globals::WIDTH_FIELD / 2;
constexpr float kHalfLength = Globals::HEIGHT_FIELD / 2;
constexpr float kGoalLine = kHalfLength;
constexpr float kPostX = 4;          // inner edges of the posts
constexpr float kBeyondLine = 0.4f;  // the ball is out when wholly over the line
constexpr float kHighAbove = 60;     // a lofted ball is still out
constexpr float kBelowGround = 1;    // triggers reach under the ground, for a rolling ball
constexpr Vec3 kCentreSpot{0, 0.2f, 0};

// The goal mouth, just behind the line.
constexpr float kMouthHalfWidth = 3.9f;
constexpr float kMouthHeight = 2.8f;
constexpr float kMouthDepth = 2.0f;
// The goal line outside the mouth, and the space over the bar.
constexpr float kEndLineFrom = 4.4f;
constexpr float kEndLineOver = 3.4f;
constexpr float kEndLineDepth = 19.6f;
constexpr float kEndLineReach = 60;
// Just wide of a post.
constexpr float kNearMissWidth = 4;
constexpr float kNearMissHeight = 4;
constexpr float kNearMissDepth = 1;

// The penalty area is where its paint says: 16.5 m out from the goal line and 20.16 m either side
// of the middle, to the outer edge of its line, since a foul on the line is a foul in the area. Its
// box also runs a metre behind the goal line, where a diving keeper lands, and from under the
// ground to well over the players' heads.
constexpr Vec3 kAreaCentre{0, 0, 51};
constexpr float kAreaDepth = 16.5f;
constexpr float kAreaHalfWidth = 20.16f;
constexpr float kPaintedLineHalfWidth = 0.06f;
constexpr float kAreaBehindGoalLine = 1;
constexpr float kAreaTop = 9;
constexpr float kAreaFrom = kGoalLine - kAreaDepth - kPaintedLineHalfWidth;
constexpr float kAreaTo = kGoalLine + kAreaBehindGoalLine;
constexpr Vec3 kAreaSize{2 * (kAreaHalfWidth + kPaintedLineHalfWidth), kAreaTop + kBelowGround,
                         kAreaTo - kAreaFrom};
constexpr Vec3 kAreaBoxCentre{0, (kAreaTop - kBelowGround) / 2,
                              (kAreaFrom + kAreaTo) / 2 - kAreaCentre.z};
constexpr Vec3 kPenaltySpot{0, 0.2f, 49};
constexpr Vec3 kPenaltyCameraFromArea{0, 2, -12};  // behind the taker, looking at the goal
constexpr Vec3 kCornerSpot{39.5f, 0, 59.5f};
constexpr Vec3 kCornerFaces{0, 0, 46};
constexpr Vec3 kGoalKickSpot{5, 0, 54.5f};
constexpr Vec3 kKeeperBoxCentre{0, 0, 58};
constexpr Vec3 kKeeperBoxSize{5, 1, 2};

// The ground, and the walls beyond the stands that keep only the ball in.
constexpr Vec3 kGroundSize{160, 1, 200};
constexpr float kBallWallX = 47;
constexpr float kBallWallZ = 67;
constexpr float kBallWallHeight = 30;
constexpr float kBallWallThickness = 1;

constexpr Vec3 kLeavePoint{46, 0, 0};
constexpr Vec3 kRefereeStart{-8, 0, 8};
// The referee's grid: three columns of tiles across the pitch and five along it.
constexpr int kRefereeColumns = 1;  // each side of the middle one
constexpr int kRefereeRows = 2;
constexpr Vec3 kRefereeTile{27, 0, 24};
constexpr Vec3 kRefereeTileShift{-4, 0, 0};

constexpr float kHalfTurn = 180;

// Sounds that the controller keeps by pointer: they live with the controller's object.
class MatchClips : public Component {
public:
    std::vector<AudioClip> whistles;
    std::vector<AudioClip> kickOffCrowd;
    std::vector<AudioClip> nearMissCrowd;
    AudioClip foulCrowd;
};

SceneObject& Trigger(SceneObject& parent, std::string name, Vec3 centre, Vec3 size) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.Add<BoxCollider>(size, centre).isTrigger = true;
    return object;
}

// A trigger box given by its world bounds at the home end.
BoxCollider& AddBox(SceneObject& object, Vec3 low, Vec3 high) {
    BoxCollider& box = object.Add<BoxCollider>(high - low, (low + high) / 2.0f);
    box.isTrigger = true;
    return box;
}

SceneObject& Marker(SceneObject& parent, std::string name, Vec3 position, Vec3 facing) {
    SceneObject& marker = parent.CreateChild(std::move(name), position);
    marker.SetForward(facing - position);
    return marker;
}

// The two posts that a side shoots at. They stay put at the changes of ends: the sides swap
// them instead.
struct Posts {
    SceneObject& left;
    SceneObject& right;
};

Posts PlacePosts(float goalLineZ) {
    // Seen from the pitch, the left post of the +z goal is at -x.
    const float leftX = goalLineZ > 0 ? -kPostX : kPostX;
    const Vec3 intoPitch{0, 0, -goalLineZ};
    SceneObject& left = SceneObject::Create(goalLineZ > 0 ? "PostLeftNorth" : "PostLeftSouth");
    left.SetPosition({leftX, 0, goalLineZ});
    left.SetForward(intoPitch);
    SceneObject& right = SceneObject::Create(goalLineZ > 0 ? "PostRightNorth" : "PostRightSouth");
    right.SetPosition({-leftX, 0, goalLineZ});
    right.SetForward(intoPitch);
    return {left, right};
}

// What a side aims at, and which way it attacks. Built at the home end, in the home end's terms.
void BuildEndPositions(SceneObject& end, const std::string& tag, const std::string& goalName,
                       const Posts& postsOfRival) {
    SceneObject& goal = Marker(end, goalName, {0, 0, kGoalLine}, {0, 0, 0});
    goal.tag = tag;
    GoalTarget& target = goal.Add<GoalTarget>();
    target.poleLeft = &postsOfRival.left;
    target.poleRight = &postsOfRival.right;
    Marker(end, "DirAttack", kZero, {0, 0, -1});
}

struct EndTriggers {
    Goal_Script& goal;
    Corner_Script& goalLine;
    Area_Script& area;
};

// Everything the laws look for at one end, built at the home end.
EndTriggers BuildEndTriggers(SceneObject& end, const std::string& tag, const std::string& areaName,
                             const MatchClips& clips) {
    SceneObject& area = end.CreateChild(areaName, kAreaCentre);
    area.tag = tag;
    // The penalty spot must come first among the area's children.
    area.CreateChild("Penalty", kPenaltySpot - kAreaCentre);
    area.Add<BoxCollider>(kAreaSize, kAreaBoxCentre).isTrigger = true;
    Area_Script& areaScript = area.Add<Area_Script>();
    SceneObject& penaltyCamera = area.CreateChild("PenaltyCam", kPenaltyCameraFromArea);
    areaScript.penaltyCam = &penaltyCamera.Add<Camera>();
    penaltyCamera.SetActive(false);

    NetCloth& net = BuildGoalFrame(end);

    SceneObject& keeperBox = Trigger(end, "KeeperBox", kKeeperBoxCentre, kKeeperBoxSize);

    SceneObject& mouth = end.CreateChild("Goal");
    mouth.tag = tag;
    mouth.SetLayer("TriggerGoal");
    AddBox(mouth, {-kMouthHalfWidth, 0, kGoalLine + kBeyondLine},
           {kMouthHalfWidth, kMouthHeight, kGoalLine + kBeyondLine + kMouthDepth});
    Goal_Script& goal = mouth.Add<Goal_Script>();
    goal.net = &net;
    goal.littleArea = keeperBox.Get<BoxCollider>();
    goal.audioSourceGoal = &mouth.Add<AudioSource>(ClipOf(Sound::CrowdGoal));

    SceneObject& line = end.CreateChild("EndLine");
    line.tag = tag;
    const float lineFrom = kGoalLine + kBeyondLine;
    const float lineTo = lineFrom + kEndLineDepth;
    AddBox(line, {kEndLineFrom, -kBelowGround, lineFrom}, {kEndLineReach, kHighAbove, lineTo});
    AddBox(line, {-kEndLineReach, -kBelowGround, lineFrom}, {-kEndLineFrom, kHighAbove, lineTo});
    AddBox(line, {-kEndLineFrom, kEndLineOver, lineFrom}, {kEndLineFrom, kHighAbove, lineTo});
    Corner_Script& goalLine = line.Add<Corner_Script>();
    goalLine.net = &net;
    goalLine.area = &area;
    goalLine.upPosition = &Marker(end, "CornerUp", kCornerSpot, kCornerFaces);
    goalLine.downPosition =
        &Marker(end, "CornerDown", Vec3(-kCornerSpot.x, 0, kCornerSpot.z), kCornerFaces);
    goalLine.punto_saque_puerta_up =
        &Marker(end, "KickUp", kGoalKickSpot, kGoalKickSpot - Vec3(0, 0, 1));
    const Vec3 kickDown{-kGoalKickSpot.x, 0, kGoalKickSpot.z};
    goalLine.punto_saque_puerta_down = &Marker(end, "KickDown", kickDown, kickDown - Vec3(0, 0, 1));

    for (const float side : {1.0f, -1.0f}) {
        SceneObject& nearMiss = end.CreateChild(side > 0 ? "NearMissUp" : "NearMissDown");
        nearMiss.SetLayer("AlmostGoal");
        const float inner = side * kEndLineFrom;
        const float outer = side * (kEndLineFrom + kNearMissWidth);
        AddBox(nearMiss, {std::min(inner, outer), 0, lineFrom},
               {std::max(inner, outer), kNearMissHeight, lineFrom + kNearMissDepth});
        nearMiss.Add<AudioSource>();
        AlmostGoal& groan = nearMiss.Add<AlmostGoal>();
        groan.goal = &goal;
        for (const AudioClip& clip : clips.nearMissCrowd) groan.ocasionClips.push_back(&clip);
    }
    return {goal, goalLine, areaScript};
}

void BuildTouchLines(SceneObject& triggers) {
    for (const float side : {1.0f, -1.0f}) {
        SceneObject& line = triggers.CreateChild(side > 0 ? "TouchLineRight" : "TouchLineLeft");
        const float inner = side * (kHalfWidth + kBeyondLine);
        const float outer = side * kEndLineReach;
        const float along = kGoalLine + kBeyondLine;
        AddBox(line, {std::min(inner, outer), -kBelowGround, -along},
               {std::max(inner, outer), kHighAbove, along});
        line.Add<Banda_Script>();
    }
}

// "SetUpStadium": where the rules look for the goals, spots and lines.
void BuildSetUpStadium(InGameState_Script& inGame, const MatchClips& clips) {
    SceneObject& root = SceneObject::Create("SetUpStadium");
    SetUpStadium& setUp = root.Add<SetUpStadium>();
    setUp.size = {Globals::WIDTH_FIELD, Globals::HEIGHT_FIELD};
    setUp.inGame = &inGame;

    const Posts north = PlacePosts(kGoalLine);
    const Posts south = PlacePosts(-kGoalLine);

    SceneObject& positions = root.CreateChild("Positions");
    SceneObject& localPositions = positions.CreateChild("LOCAL");
    BuildEndPositions(localPositions, std::string(Team::kLocalTag), "goalPosition_local", south);
    SceneObject& visitPositions = positions.CreateChild("VISIT");
    BuildEndPositions(visitPositions, std::string(Team::kVisitTag), "goalPosition_visit", north);
    visitPositions.SetLocalRotation(AngleAxis(kHalfTurn, kUp));

    SceneObject& triggers = root.CreateChild("Triggers");
    SceneObject& localEnd = triggers.CreateChild("LOCAL");
    BuildEndTriggers(localEnd, std::string(Team::kLocalTag), "Area_Trigger_Local", clips);
    SceneObject& visitEnd = triggers.CreateChild("VISIT");
    BuildEndTriggers(visitEnd, std::string(Team::kVisitTag), "Area_Trigger_Visit", clips);
    visitEnd.SetLocalRotation(AngleAxis(kHalfTurn, kUp));
    BuildTouchLines(triggers);
}

void BuildReferee(InGameState_Script& inGame) {
    SceneObject& body = Instantiate(BuildRefereeFigure, kRefereeStart);
    body.name = "Referee";
    Referee_Script& referee = body.Add<Referee_Script>();
    referee.card = body.FindDescendant("Card");
    for (int row = -kRefereeRows; row <= kRefereeRows; ++row) {
        for (int column = -kRefereeColumns; column <= kRefereeColumns; ++column) {
            const Vec3 tile = kRefereeTile * Vec3(column, 0, row);
            referee.tacticsSettings.refereePositions.push_back(
                {tile, tile / 2.0f + kRefereeTileShift});
        }
    }
    AddCardCloseUp(referee);
    inGame.referee = &referee;
}

// The board at the top of the middle of the screen: shields, abbreviations,
// score, and the clock hanging under it. It is laid out in the pose in which a fold leaves it, the
// panel shrunk and the names grown on it, so that every unfold opens it alike: the sizes below are
// those on the screen, and what lies on the panel is drawn larger by as much as the panel shrinks.
void BuildScoreboard(SceneObject& hud, InGameState_Script& inGame) {
    constexpr Vec2 kBoardSize{420, 56};
    constexpr float kBoardFromTop = 16;
    constexpr Vec2 kShieldSize{48, 48};
    constexpr float kShieldInset = 6;
    constexpr Vec2 kNameSize{88, 44};
    constexpr float kNameInset = 58;
    constexpr Vec2 kScoreSize{36, 48};
    constexpr float kScoreFromMiddle = 36;
    constexpr float kNameTextSize = 30;
    constexpr float kScoreTextSize = 40;
    constexpr Vec2 kClockSize{112, 34};
    constexpr float kClockTextSize = 26;
    constexpr float kColonGap = 6;
    // A length on the panel, and one in a name's box, for a length on the screen.
    constexpr float kOnPanel = 1 / ScorerManager::kPanelRest.x;
    constexpr float kInNameBox = kOnPanel / ScorerManager::kNamesRest.x;

    SceneObject& board =
        ui::AddElement(hud, "Scoreboard", ui::At(ui::kTop, {0, -kBoardFromTop}, kBoardSize));
    ScorerManager& scorer = board.Add<ScorerManager>();
    ui::Group& group = board.Add<ui::Group>();
    scorer.canvasGroup = &group;
    scorer.inGame = &inGame;

    ui::Image& panel =
        widgets::Panel(board, "MainScorer", ui::Centred({0, 0}, kBoardSize * kOnPanel));
    SceneObject& main = panel.Object();
    main.SetLocalScale(ScorerManager::kPanelRest);
    scorer.mainScorer = &main;

    const auto shield = [&](const char* name, Vec2 anchor, float x) -> SceneObject& {
        SceneObject& holder = ui::AddElement(
            main, name, ui::At(anchor, Vec2(x, 0) * kOnPanel, kShieldSize * kOnPanel));
        holder.SetLocalScale(ScorerManager::kShieldRest);
        holder.Add<ui::Group>();
        return holder;
    };
    SceneObject& left = shield("LeftShield", ui::kLeft, kShieldInset);
    SceneObject& right = shield("RightShield", ui::kRightSide, -kShieldInset);
    scorer.leftShield = &left;
    scorer.rightShield = &right;
    scorer.leftShieldFinal = &widgets::Picture(left, "Shield", ui::Fill());
    scorer.rightShieldFinal = &widgets::Picture(right, "Shield", ui::Fill());

    const auto names = [&](const char* name, Vec2 anchor, float x) -> SceneObject& {
        SceneObject& box = ui::AddElement(
            main, name, ui::At(anchor, Vec2(x, 0) * kOnPanel, kNameSize * kInNameBox));
        box.SetLocalScale(ScorerManager::kNamesRest);
        return box;
    };
    SceneObject& localBox = names("LocalTeamBox", ui::kLeft, kNameInset);
    SceneObject& visitBox = names("VisitTeamBox", ui::kRightSide, -kNameInset);
    scorer.localTeamBox = &localBox;
    scorer.visitTeamBox = &visitBox;
    scorer.abbreviationLocal =
        &widgets::Heading(localBox, "Abbreviation", ui::Fill(), "", kNameTextSize * kInNameBox);
    scorer.abbreviationVisit =
        &widgets::Heading(visitBox, "Abbreviation", ui::Fill(), "", kNameTextSize * kInNameBox);
    const auto score = [&](const char* name, float x) -> ui::Text& {
        return widgets::Heading(main, name,
                                ui::Centred(Vec2(x, 0) * kOnPanel, kScoreSize * kOnPanel), "0",
                                kScoreTextSize * kOnPanel);
    };
    scorer.labelLocal.push_back(&score("ScoreLocal", -kScoreFromMiddle));
    scorer.labelVisit.push_back(&score("ScoreVisit", kScoreFromMiddle));

    SceneObject& clockBox =
        ui::AddElement(board, "BoxTimer", ui::At(ui::kBottom, {0, -kClockSize.y}, kClockSize));
    scorer.boxTimer = &clockBox;
    widgets::Box(clockBox, "Back", ui::Fill(), palette::kRaised, widgets::kCornerRadius / 2);
    ScorerTimeHUD& clock = board.Add<ScorerTimeHUD>();
    const float half = kClockSize.x / 2;
    clock.minutesText = &widgets::Label(clockBox, "Minutes", ui::Inset(0, 0, half + kColonGap, 0),
                                        "00", kClockTextSize, ui::Align::Right);
    widgets::Label(clockBox, "Colon", ui::Fill(), ":", kClockTextSize);
    clock.secondsText = &widgets::Label(clockBox, "Seconds", ui::Inset(half + kColonGap, 0, 0, 0),
                                        "00", kClockTextSize, ui::Align::Left);
    inGame.scorerTime = &clock;
}

void BuildController(SceneObject& object, InGameState_Script& inGame, const MatchClips& clips) {
    for (const AudioClip& whistle : clips.whistles) inGame.refereeClips.push_back(&whistle);
    for (const AudioClip& crowd : clips.kickOffCrowd) inGame.kickOffClips.push_back(&crowd);
    inGame.publicFaultClip = &clips.foulCrowd;
    inGame.leavePoint = &SceneObject::Create("LeavePoint");
    inGame.leavePoint->SetPosition(kLeavePoint);
    // No fixed replay cameras turn with the ends: the replay looks through the match's own rigs,
    // which follow play wherever it goes.
    inGame.sceneLoader = &object.Add<ui::SceneLoader>("MainMenu");

    BuildBallMarkers(inGame);
    BuildPassMarker(inGame);
    inGame.cursorTexture = MenuPointer();

    SceneObject& arrow = SceneObject::Create("ArrowSelector");
    arrow.Add<ArrowSelector>().inGame = &inGame;
    inGame.ArrowSelector = arrow.Get<ArrowSelector>();
    arrow.SetActive(false);
}

}  // namespace

void BuildGround() {
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer("Pitch");
    ground.Add<BoxCollider>(kGroundSize, Vec3(0, -kGroundSize.y / 2, 0)).surface = kTurf;

    const struct {
        const char* name;
        Vec3 centre;
        Vec3 size;
    } walls[] = {
        {"WallRight",
         {kBallWallX, kBallWallHeight / 2, 0},
         {kBallWallThickness, kBallWallHeight, 2 * kBallWallZ}},
        {"WallLeft",
         {-kBallWallX, kBallWallHeight / 2, 0},
         {kBallWallThickness, kBallWallHeight, 2 * kBallWallZ}},
        {"WallNorth",
         {0, kBallWallHeight / 2, kBallWallZ},
         {2 * kBallWallX, kBallWallHeight, kBallWallThickness}},
        {"WallSouth",
         {0, kBallWallHeight / 2, -kBallWallZ},
         {2 * kBallWallX, kBallWallHeight, kBallWallThickness}},
    };
    for (const auto& wall : walls) {
        BoxCollider& box = ground.CreateChild(wall.name).Add<BoxCollider>(wall.size, wall.centre);
        box.stopsCharacters = false;
    }
}

void BuildMatchScene() {
    BuildMatchSceneWith([](SceneObject& controller) -> InGameState_Script& {
        return controller.Add<InGameState_Script>();
    });
}

void BuildMatchSceneWith(ControllerMaker addController) {
    // The controller's object carries the match graph first, then the shoot-out's; both wait
    // until everything is loaded.
    SceneObject& controller = SceneObject::Create("Controller");
    MatchClips& clips = controller.Add<MatchClips>();
    clips.whistles = ClipsOf(Sound::Whistle);
    clips.kickOffCrowd = ClipsOf(Sound::CrowdKickOff);
    clips.nearMissCrowd = ClipsOf(Sound::CrowdNearMiss);
    clips.foulCrowd = ClipOf(Sound::CrowdFoul);

    StateMachine& matchGraph = controller.Add<StateMachine>("FSM");
    StateMachine& shootOutGraph = controller.Add<StateMachine>("PenaltiesArray");
    InGameState_Script& inGame = addController(controller);
    PenaltiesArray& shootOut = controller.Add<PenaltiesArray>();
    MatchGraph(matchGraph, inGame);
    matchGraph.SetEnabled(false);
    shootOutGraph.SetEnabled(false);
    shootOut.SetEnabled(false);
    inGame.penaltiesArray = &shootOut;
    BuildController(controller, inGame, clips);

    AddMatchLoaders();
    BuildTeamPlayManagers(inGame);
    PlayerManager& players = AddPlayerManager();
    players.player = OutfieldGraph;
    players.goalkeeper = KeeperGraph;
    BuildCrowdSound();

    BuildGround();
    SceneObject::Create("Center_Field").SetPosition(kCentreSpot);
    BuildSetUpStadium(inGame, clips);
    BuildReferee(inGame);

    // The board hears of a goal before the rest of the interface does.
    AddMatchPresentation(inGame, [&inGame, &shootOut](const MatchHud& hud) {
        BuildScoreboard(hud.play, inGame);
        BuildShootOutPanel(hud.shootOut, shootOut);
    });
}

}  // namespace game
