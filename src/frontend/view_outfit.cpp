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

// The shirt in a box of 1 by 1 from its centre, y down: body, then sleeves from the shoulder to the
// cuff.
constexpr Vec2 kBody[] = {{-0.30f, -0.34f}, {0.30f, -0.34f}, {0.30f, 0.46f}, {-0.30f, 0.46f}};
constexpr Vec2 kLeftSleeve[] = {
    {-0.30f, -0.34f}, {-0.30f, -0.06f}, {-0.46f, 0.02f}, {-0.50f, -0.22f}};
constexpr Vec2 kRightSleeve[] = {{0.30f, -0.34f}, {0.50f, -0.22f}, {0.46f, 0.02f}, {0.30f, -0.06f}};
constexpr Vec2 kCollar[] = {{-0.12f, -0.36f}, {0.12f, -0.36f}, {0.0f, -0.24f}};
constexpr float kCuff = 0.12f;  // of the sleeve's length

// Where the shirt's texture lies on him, as the figures' shirts take it: the torso in the lower
// three quarters, u round him from the middle of his back by way of his right side, and the sleeves
// in the strip at the top. Seen from the front, his right side is on the left.
constexpr float kTorsoTop = 0.75f, kSleevesFrom = 0.8f;
constexpr float kRightSideU = 0.25f, kLeftSideU = 0.75f;
constexpr float kCuffV = 0.995f;  // just inside the strip, clear of its edge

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

// Lit from above, like everything on the menus: `height` is 0 at the collar and 1 at the waist.
Color Lit(Color tint, float height) { return tint * Lerp(kWhite, kShadow, Clamp01(height)); }

// A quad of the cloth: corners in order, with the texture's coordinates (from its top left) of
// each.
void ClothQuad(DrawList& list, const TexturePtr& cloth, const std::array<Vec2, 4>& corners,
               const std::array<Vec2, 4>& uvs, Color tint, float top, float bottom) {
    std::array<DrawList::Point, 4> points;
    for (size_t i = 0; i < points.size(); ++i) {
        const float height = (corners[i].y - top) / (bottom - top);
        points[i] = {corners[i], uvs[i], Pixel::From(Lit(tint, height))};
    }
    constexpr std::uint32_t kOrder[] = {0, 1, 2, 0, 2, 3};
    list.Triangles(cloth, points, kOrder);
}

bool AllBothFalse() {
    const InformationMatch& match = Communicator::match;
    return match.isLocalCPU && match.isVisitCPU;
}

}  // namespace

void ShirtPreview::Dress(const TexturePtr& pattern, const std::array<Color, 4>& kitColors) {
    trim = kitColors[1];
    if (!pattern) {
        cloth = Texture::FromImage(Image(1, 1, kitColors[0]));
        return;
    }
    // As the kit's shader mixes them.
    const Image& mask = pattern->Pixels();
    Image woven(mask.Width(), mask.Height());
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            woven.Set(x, y, WithAlpha(Lerp(kitColors[0], kitColors[1], mask.Get(x, y).r), 1));
        }
    }
    cloth = Texture::FromImage(std::move(woven));
}

void ShirtPreview::Paint(const ui::Brush& brush) const {
    if (!cloth) return;
    const float side = std::min(brush.size.x, brush.size.y);
    const Color tint = brush.tint * WithAlpha(kWhite, Clamp01(fade));
    const Color trimmed = trim * tint;

    brush.list.Glow(Vec2(-0.32f, -0.30f) * side, Vec2(0.32f, 0.52f) * side, side * 0.06f,
                    WithAlpha(kBlack, 0.35f * tint.a), side * 0.04f);
    const Vec2 bodyMin = kBody[0] * side;
    const Vec2 bodyMax = kBody[2] * side;
    const float rim = side * kRimWidth;
    const Color rimColor = kRim * tint;
    brush.list.ConvexPolygon(Widened(Scaled(kLeftSleeve, side), rim), rimColor);
    brush.list.ConvexPolygon(Widened(Scaled(kRightSleeve, side), rim), rimColor);
    brush.list.Box(bodyMin - rim, bodyMax + rim, rimColor, side * 0.03f + rim);

    // The sleeves run from the shoulder (their first two corners) to the cuff, and round the arm
    // across.
    const float top = bodyMin.y, bottom = bodyMax.y;
    const auto sleeve = [&](std::span<const Vec2> shape, bool isHisRight) {
        const std::vector<Vec2> at = Scaled(shape, side);
        // Corners: shoulder top, armpit, cuff underneath, cuff on top (mirrored on his left).
        const Vec2 shoulderTop = at[0], armpit = isHisRight ? at[1] : at[3];
        const Vec2 cuffTop = isHisRight ? at[3] : at[1], cuffUnder = at[2];
        const float v0 = 1 - kSleevesFrom, v1 = 1 - kCuffV;
        const float cuffV = Lerp(v0, v1, 1 - kCuff);
        ClothQuad(brush.list, cloth,
                  {shoulderTop, Lerp(shoulderTop, cuffTop, 1 - kCuff),
                   Lerp(armpit, cuffUnder, 1 - kCuff), armpit},
                  {Vec2(kRightSideU, v0), Vec2(kRightSideU, cuffV), Vec2(kLeftSideU, cuffV),
                   Vec2(kLeftSideU, v0)},
                  tint, top, bottom);
        const Vec2 cuff[] = {Lerp(shoulderTop, cuffTop, 1 - kCuff), cuffTop, cuffUnder,
                             Lerp(armpit, cuffUnder, 1 - kCuff)};
        brush.list.ConvexPolygon(cuff, trimmed);
    };
    sleeve(kLeftSleeve, true);
    sleeve(kRightSleeve, false);

    ClothQuad(brush.list, cloth,
              {bodyMin, Vec2(bodyMax.x, bodyMin.y), bodyMax, Vec2(bodyMin.x, bodyMax.y)},
              {Vec2(kRightSideU, 1 - kTorsoTop), Vec2(kLeftSideU, 1 - kTorsoTop),
               Vec2(kLeftSideU, 1), Vec2(kRightSideU, 1)},
              tint, top, bottom);
    brush.list.ConvexPolygon(Scaled(kCollar, side), trimmed);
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
    std::array<Color, 4> colors;
    for (size_t i = 0; i < colors.size(); ++i) {
        colors[i] = i < kit.colors.size() ? kit.colors[i] : kWhite;
    }
    mesh.Dress(equipmentTextures[pattern >= 0 && pattern < kPatterns ? pattern : 0], colors);
}

}  // namespace game
