#include "scenes/match_presentation.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "foundations/communicator.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "support/match_fixture.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kHairAboveHeadBone = 0.34f;  // the top of a figure
constexpr float kScreenRim = 0.02f;          // of the picture, where a figure is cut off
constexpr int kFramesToWatch = 3600;

struct Framing {
    float share = 0;           // of the picture's height that the ball's holder fills, on average
    float holderInView = 0;    // of the frames
    float teamMateInView = 0;  // of the frames
};

bool InPicture(const Camera& camera, Vec3 point) {
    const Vec3 seen = camera.WorldToViewport(point);
    return seen.z > 0 && seen.x > kScreenRim && seen.x < 1 - kScreenRim && seen.y > kScreenRim &&
           seen.y < 1 - kScreenRim;
}

// Watches the open play through whichever rig is current, in the frames where somebody has the
// ball.
Framing Watch(MatchFixture& match) {
    Framing framing;
    int frames = 0;
    for (int frame = 0; frame < kFramesToWatch; ++frame) {
        match.Step();
        const TRWCamera* rig = CameraManager::Instance().currentCamera;
        const Player_Script* holder = match.Ball().Owner();
        if (match.State() != "Playing" || !rig || !holder || !holder->MyTeam) continue;
        const Camera& camera = *rig->_camera;
        ++frames;
        const Vec3 top =
            camera.WorldToViewport(holder->HeadBone->Position() + kUp * kHairAboveHeadBone);
        framing.share += std::abs(top.y - camera.WorldToViewport(holder->Position()).y);
        framing.holderInView += InPicture(camera, holder->Position());
        framing.teamMateInView += std::ranges::any_of(
            holder->MyTeam->arrayPlayers, [&](const Handle<Player_Script>& mate) {
                return mate && mate.Get() != holder && mate->Object().IsActive() &&
                       InPicture(camera, mate->Position());
            });
    }
    EXPECT_GT(frames, kFramesToWatch / 4) << "the ball was seldom held in open play";
    if (frames == 0) return framing;
    framing.share /= frames;
    framing.holderInView /= frames;
    framing.teamMateInView /= frames;
    return framing;
}

// A player reads at about a tenth of the picture's height in the normal camera, with the player on
// the ball and somebody to pass to in view, on a television and on a wide phone; the zoom camera
// stands closer.
TEST(MatchCameras, TheNormalRigFramesPlayersAtATenthAndTheZoomRigCloser) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::Resize(width, height);
        MatchFixture match;
        match.KickOff();
        const Framing normal = Watch(match);
        EXPECT_NEAR(normal.share, 0.095f, 0.015f);
        EXPECT_GT(normal.holderInView, 0.97f);
        EXPECT_GT(normal.teamMateInView, 0.8f);

        // As the options would choose it: the restarts go back to the chosen camera.
        Communicator::match.camera = STYLE::ZOOM;
        CameraManager::Instance().ChangeCamera(STYLE::ZOOM);
        const Framing zoom = Watch(match);
        EXPECT_GT(zoom.share, normal.share * 1.2f);
    }
    Screen::Resize(Screen::kNominalWidth, Screen::kNominalHeight);
}

}  // namespace
}  // namespace game
