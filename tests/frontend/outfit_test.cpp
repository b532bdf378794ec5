#include "frontend/view_outfit.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"
#include "foundations/helper.h"
#include "foundations/team_data.h"
#include "support/sandbox.h"

namespace game {
namespace {

// Clubs whose first shirts are alike, and clubs that meet in them as they are.
TEST(KitChoice, SendsTheVisitorsOutInTheirSecondKitOnlyWhenTheFirstShirtsLookAlike) {
    Sandbox sandbox;
    const struct {
        const char *homeFolder, *home, *awayFolder, *away;
        bool clash;
    } meetings[] = {
        {"International", "Brazil", "International", "Colombia", true},
        {"Spain", "Barcelona", "Italy", "Roma", false},
        {"International", "Brazil", "International", "Brazil", true},
    };
    for (const auto& meeting : meetings) {
        SCOPED_TRACE(std::string(meeting.home) + " v " + meeting.away);
        EXPECT_EQ(
            VIEW_Outfit::FirstKitsClash(Helper::LoadTeamData(meeting.homeFolder, meeting.home),
                                        Helper::LoadTeamData(meeting.awayFolder, meeting.away)),
            meeting.clash);
    }
}

// What a drawing paints at a point: the last triangle there that is mostly opaque, its texture
// taken at the nearest texel.
Color Painted(const DrawList& list, Vec2 at) {
    Color seen{0, 0, 0, 0};
    const auto& points = list.Points();
    const auto& indices = list.Indices();
    for (const DrawList::Batch& batch : list.Batches()) {
        for (uint32_t i = batch.firstIndex; i + 3 <= batch.firstIndex + batch.indexCount; i += 3) {
            const DrawList::Point &a = points[indices[i]], &b = points[indices[i + 1]],
                                  &c = points[indices[i + 2]];
            const Vec2 ab = b.position - a.position, ac = c.position - a.position;
            const float area = ab.x * ac.y - ab.y * ac.x;
            if (std::abs(area) < 1e-6f) continue;
            const Vec2 ap = at - a.position;
            const float wb = (ap.x * ac.y - ap.y * ac.x) / area;
            const float wc = (ab.x * ap.y - ab.y * ap.x) / area;
            if (wb < 0 || wc < 0 || wb + wc > 1) continue;
            const float wa = 1 - wb - wc;
            Color colour = a.color.ToColor() * wa + b.color.ToColor() * wb + c.color.ToColor() * wc;
            if (batch.texture) {
                const Image& texels = batch.texture->Pixels();
                const Vec2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
                const int x = std::clamp(int(uv.x * texels.Width()), 0, texels.Width() - 1);
                const int y = std::clamp(int(uv.y * texels.Height()), 0, texels.Height() - 1);
                colour *= texels.Get(x, y);
            }
            if (colour.a > 0.5f) seen = colour;
        }
    }
    return seen;
}

// The kit screen shows each shirt as the players wear it in the match: the cloth is the pattern's
// mask in the first two colours (F has its sleeves in the second, G a band across the chest), and
// the collar and cuffs are in the second colour. Stratford wear F at home and G away.
TEST(KitChoice, PreviewsEachShirtAsThePlayersWearIt) {
    Sandbox sandbox;
    VIEW_Outfit& screen = SceneObject::Create("Kits").Add<VIEW_Outfit>();
    ShirtPreview& preview = SceneObject::Create("Shirt").Add<ShirtPreview>();
    constexpr Vec2 kChest{0, -0.08f}, kBelly{0, 0.3f}, kSleeve{-0.4f, -0.14f}, kCollar{0, -0.32f};
    const struct {
        const char *folder, *club;
        bool first;
        Vec2 at;
        int colour;  // of the kit's four
    } cases[] = {
        {"England", "Stratford", true, kChest, 0},   {"England", "Stratford", true, kBelly, 0},
        {"England", "Stratford", true, kSleeve, 1},  {"England", "Stratford", true, kCollar, 1},
        {"England", "Stratford", false, kChest, 1},  {"England", "Stratford", false, kBelly, 0},
        {"England", "Stratford", false, kSleeve, 0},
    };
    constexpr float kSide = 400;
    for (const auto& shirt : cases) {
        SCOPED_TRACE(fmt::format("{} {} kit at {}, {}", shirt.club,
                                 shirt.first ? "first" : "second", shirt.at.x, shirt.at.y));
        screen.SetEquipment(preview, shirt.folder, shirt.club, shirt.first);
        const TeamData club = Helper::LoadTeamData(shirt.folder, shirt.club);
        const std::vector<Color>& kit =
            (shirt.first ? club.localEquipment : club.visitEquipment).colors;
        DrawList list;
        list.Reset(Vec2(2 * kSide));
        list.SetTransform(Vec2(kSide));
        preview.Paint({list, Vec2(kSide), kWhite, false});
        const Color painted = Painted(list, Vec2(kSide) + shirt.at * kSide);
        // Shaded from above, it is still nearest to its own colour.
        const Color nearest = *std::ranges::min_element(
            kit, {}, [&](Color worn) { return Length(Vec3(worn) - Vec3(painted)); });
        EXPECT_TRUE(nearest == kit.at(shirt.colour))
            << fmt::format("painted {:.2f} {:.2f} {:.2f}", painted.r, painted.g, painted.b);
    }
}

}  // namespace
}  // namespace game
