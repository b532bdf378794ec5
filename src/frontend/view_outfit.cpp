#include "frontend/view_outfit.h"

#include <fmt/core.h>

#include "engine/render/draw_list.h"
#include "foundations/communicator.h"
#include "foundations/helper.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.5f;
constexpr float kShownScale = 2;
// Shirts closer than this, in red, green and blue, are told apart only side by side.
constexpr float kShirtsClash = 0.35f;

constexpr Color kShadow{0.78f, 0.8f, 0.86f, 1};
// A pale rim, so that a dark shirt still stands out on the dark card.
constexpr Color kRim{0.92f, 0.94f, 1, 0.9f};
constexpr float kRimWidth = 0.025f;  // of the shirt's box

// The shirt in a box of 1 by 1 from its centre, y down: body, then sleeves.
constexpr Vec2 kBody[] = {{-0.30f, -0.34f}, {0.30f, -0.34f}, {0.30f, 0.46f}, {-0.30f, 0.46f}};
constexpr Vec2 kLeftSleeve[] = {
    {-0.30f, -0.34f}, {-0.30f, -0.06f}, {-0.46f, 0.02f}, {-0.50f, -0.22f}};
constexpr Vec2 kRightSleeve[] = {{0.30f, -0.34f}, {0.50f, -0.22f}, {0.46f, 0.02f}, {0.30f, -0.06f}};
constexpr Vec2 kCollar[] = {{-0.12f, -0.36f}, {0.12f, -0.36f}, {0.0f, -0.24f}};

std::vector<Vec2> Scaled(std::span<const Vec2> corners, float side) {
    std::vector<Vec2> scaled;
    for (Vec2 corner : corners) scaled.push_back(corner * side);
    return scaled;
}

// The convex shape pushed out by `by` all round, away from its middle.
std::vector<Vec2> Widened(std::vector<Vec2> corners, float by) {
    Vec2 middle{0};
    for (Vec2 corner : corners) middle += corner / static_cast<float>(corners.size());
    for (Vec2& corner : corners) corner += Normalized(corner - middle) * by;
    return corners;
}

bool AllBothFalse() {
    const InformationMatch& match = Communicator::match;
    return match.isLocalCPU && match.isVisitCPU;
}

}  // namespace

void ShirtPreview::Paint(const ui::Brush& brush) const {
    const float side = std::min(brush.size.x, brush.size.y);
    const Color tint = brush.tint * WithAlpha(kWhite, Clamp01(fade));
    const Color base = colors[0] * tint;
    const Color second = colors[1] * tint;
    const Color trim = colors[2] * tint;
    const Color detail = colors[3] * tint;

    brush.list.Glow(Vec2(-0.32f, -0.30f) * side, Vec2(0.32f, 0.52f) * side, side * 0.06f,
                    WithAlpha(kBlack, 0.35f * tint.a), side * 0.04f);
    // Lit from above, like everything on the menus.
    const auto shaded = [](Color color) { return Shade::Vertical(color, color * kShadow); };
    const Vec2 bodyMin = kBody[0] * side;
    const Vec2 bodyMax = kBody[2] * side;
    const float rim = side * kRimWidth;
    const Color rimColor = kRim * tint;
    brush.list.ConvexPolygon(Widened(Scaled(kLeftSleeve, side), rim), rimColor);
    brush.list.ConvexPolygon(Widened(Scaled(kRightSleeve, side), rim), rimColor);
    brush.list.Box(bodyMin - rim, bodyMax + rim, rimColor, side * 0.03f + rim);
    brush.list.ConvexPolygon(Scaled(kLeftSleeve, side), shaded(trim));
    brush.list.ConvexPolygon(Scaled(kRightSleeve, side), shaded(trim));
    brush.list.Box(bodyMin, bodyMax, shaded(base), side * 0.03f);

    // Each pattern lays the second colour over the first.
    const Vec2 span = bodyMax - bodyMin;
    switch (pattern) {
        case EEquipment::A: break;
        case EEquipment::B:  // stripes
            for (int i = 1; i < 6; i += 2) {
                const float x0 = bodyMin.x + span.x * i / 6;
                brush.list.Box({x0, bodyMin.y}, {x0 + span.x / 6, bodyMax.y}, second);
            }
            break;
        case EEquipment::C:  // hoops
            for (int i = 1; i < 7; i += 2) {
                const float y0 = bodyMin.y + span.y * i / 7;
                brush.list.Box({bodyMin.x, y0}, {bodyMax.x, y0 + span.y / 7}, second);
            }
            break;
        case EEquipment::D:  // halves
            brush.list.Box({0, bodyMin.y}, bodyMax, second);
            break;
        case EEquipment::E: {  // sash
            const Vec2 sash[] = {{bodyMin.x, bodyMin.y},
                                 {bodyMin.x + span.x * 0.3f, bodyMin.y},
                                 {bodyMax.x, bodyMax.y - span.y * 0.25f},
                                 {bodyMax.x, bodyMax.y},
                                 {bodyMax.x - span.x * 0.3f, bodyMax.y}};
            brush.list.ConvexPolygon(sash, second);
            break;
        }
        case EEquipment::F:  // a band across the chest
            brush.list.Box({bodyMin.x, bodyMin.y + span.y * 0.22f},
                           {bodyMax.x, bodyMin.y + span.y * 0.42f}, second);
            break;
        case EEquipment::G:  // pinstripes
            for (int i = 1; i < 10; ++i) {
                const float x = bodyMin.x + span.x * i / 10;
                brush.list.Line({x, bodyMin.y}, {x, bodyMax.y}, side * 0.012f, second);
            }
            break;
    }
    brush.list.ConvexPolygon(Scaled(kCollar, side), detail);
    brush.list.Box({bodyMin.x, bodyMax.y - side * 0.04f}, bodyMax, detail, side * 0.02f);
}

void VIEW_Outfit::OnCreate() {
    VIEWBase::OnCreate();
    canShowEquipments = false;
    for (int i = 0; i < kPatterns; ++i) {
        equipmentTextures[i] = Texture::Load(
            fmt::format("Assets/_Game/Resources_moved/Equipation{}.psd", char('A' + i)));
    }
    numbers = Texture::Load("Assets/_Game/Textures/Numbers_Tshirt.psd");
    for (ShirtPreview* mesh : {meshLocal.Get(), meshVisit.Get()}) {
        if (mesh) mesh->fade = 0;
    }
    canShowEquipments = true;
}

void VIEW_Outfit::OnUpdate() {
    if (!IsVisible()) return;
    ProcessBackButton(AllBothFalse() ? "Back2ChooseTeam" : "Back");
}

void VIEW_Outfit::Grow(ShirtPreview& mesh, float scale, float fade, Ease ease) {
    TweenScale(mesh.Object(), kOne * scale, kGrowSeconds).SetEase(ease);
    TweenValue(mesh, mesh.fade, fade, kGrowSeconds).SetEase(ease);
}

bool VIEW_Outfit::FirstKitsClash(const TeamData& home, const TeamData& away) {
    const std::vector<Color>& homeKit = home.localEquipment.colors;
    const std::vector<Color>& awayKit = away.localEquipment.colors;
    if (homeKit.empty() || awayKit.empty()) return false;
    return Length(Vec3(homeKit.front()) - Vec3(awayKit.front())) < kShirtsClash;
}

Routine VIEW_Outfit::Open() {
    while (!canShowEquipments) co_await NextFrame();
    InformationMatch& match = Communicator::match;
    for (ShirtPreview* mesh : {meshLocal.Get(), meshVisit.Get()}) {
        mesh->Object().SetLocalScale(kOne);
        mesh->fade = 0;
        Grow(*mesh, kShownScale, 1, Ease::OutSine);
    }
    const std::string localFolder = Helper::CheckCompetitionExceptions(match.localTeamCompetition);
    const std::string visitFolder = Helper::CheckCompetitionExceptions(match.visitTeamCompetition);
    localShield->sprite = Helper::LoadShield(localFolder, match.localTeam);
    visitShield->sprite = Helper::LoadShield(visitFolder, match.visitTeam);
    localName->text = match.localTeam;
    visitName->text = match.visitTeam;
    // Two first kits that look alike would leave nobody able to tell the sides apart: the
    // visitors then come in their second one, which the player may still change.
    const bool clash = FirstKitsClash(Helper::LoadTeamData(localFolder, match.localTeam),
                                      Helper::LoadTeamData(visitFolder, match.visitTeam));
    SetEquipment(*meshLocal, localFolder, match.localTeam, true);
    SetEquipment(*meshVisit, visitFolder, match.visitTeam, !clash);
    match.localWearAlternative = false;
    match.visitWearAlternative = clash;
    if (toggleLocal) toggleLocal->Show(false);
    if (toggleVisit) toggleVisit->Show(clash);
}

void VIEW_Outfit::OnCloseView() {
    for (ShirtPreview* mesh : {meshLocal.Get(), meshVisit.Get()}) {
        mesh->fade = 1;
        Grow(*mesh, 1, 0, Ease::InSine);
    }
}

void VIEW_Outfit::OnChangeLocal() {
    PlayMenuSound(MenuSound::Step);
    InformationMatch& match = Communicator::match;
    match.localWearAlternative = !match.localWearAlternative;
    SetEquipment(*meshLocal, Helper::CheckCompetitionExceptions(match.localTeamCompetition),
                 match.localTeam, !match.localWearAlternative);
}

void VIEW_Outfit::OnChangeVisit() {
    PlayMenuSound(MenuSound::Step);
    InformationMatch& match = Communicator::match;
    match.visitWearAlternative = !match.visitWearAlternative;
    SetEquipment(*meshVisit, Helper::CheckCompetitionExceptions(match.visitTeamCompetition),
                 match.visitTeam, !match.visitWearAlternative);
}

void VIEW_Outfit::SetEquipment(ShirtPreview& mesh, const std::string& competition,
                               const std::string& team, bool first) {
    const TeamData club = Helper::LoadTeamData(competition, team);
    const Equipment_Specs& kit = first ? club.localEquipment : club.visitEquipment;
    const int pattern = static_cast<int>(kit.equipmentTemplate);
    mesh.pattern = pattern >= 0 && pattern < kPatterns ? kit.equipmentTemplate : EEquipment::A;
    for (size_t i = 0; i < mesh.colors.size(); ++i) {
        mesh.colors[i] = i < kit.colors.size() ? kit.colors[i] : kWhite;
    }
}

}  // namespace game
