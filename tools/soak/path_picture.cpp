/*
 * Paints a top view of the pitch into an image. The constructor lays the pitch lines over the
 * grass, Record adds the players and the ball as the match goes on, and Save writes a PNG. Lines
 * and figures alike go through Dot, which turns places in metres into pixels.
 */
#include "soak/path_picture.h"

#include "foundations/globals.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "team/sphere.h"
#include "team/team.h"

namespace soak {
namespace {

using namespace game;

constexpr int kPixelsPerMetre = 5;
constexpr int kMargin = 4;  // metres around the pitch
constexpr int kFramesPerDot = 6;

constexpr Color kGrass = Rgb(0x2f6b34);
constexpr Color kLine = Rgb(0xd8e8d8);
// See-through, so that places visited often show stronger than those crossed once.
const Color kHome = WithAlpha(Rgb(0xff5a4a), 0.35f);
const Color kAway = WithAlpha(Rgb(0x4ab0ff), 0.35f);
const Color kHomeKeeper = WithAlpha(Rgb(0xffd24a), 0.5f);
const Color kAwayKeeper = WithAlpha(Rgb(0xb44aff), 0.5f);
const Color kBall = WithAlpha(kWhite, 0.6f);

constexpr int kWidth = (static_cast<int>(Globals::WIDTH_FIELD) + 2 * kMargin) * kPixelsPerMetre;
constexpr int kHeight = (static_cast<int>(Globals::HEIGHT_FIELD) + 2 * kMargin) * kPixelsPerMetre;

}  // namespace

PathPicture::PathPicture() : picture(kWidth, kHeight, kGrass) { DrawPitch(); }

void PathPicture::DrawPitch() {
    const float halfWidth = Globals::WIDTH_FIELD / 2;
    const float halfLength = Globals::HEIGHT_FIELD / 2;
    // A tenth of a metre is half a pixel at this scale, so the dots join into unbroken lines.
    constexpr float kStep = 0.1f;
    for (float x = -halfWidth; x <= halfWidth; x += kStep) {
        for (const float z : {-halfLength, 0.0f, halfLength}) Dot({x, 0, z}, kLine);
    }
    for (float z = -halfLength; z <= halfLength; z += kStep) {
        for (const float x : {-halfWidth, halfWidth}) Dot({x, 0, z}, kLine);
    }
}

void PathPicture::Record(const InGameState_Script& match) {
    if (match.matchTime != MatchTime::FIRST_HALF || !match.IsState("Playing")) return;
    // Only frames of open play are counted, so the 6th, 12th and so on leave dots, and stoppages
    // add none.
    if (++frame % kFramesPerDot != 0) return;
    for (const Team* side : match.teams) {
        if (!side) continue;
        for (const Player_Script* player : side->arrayPlayers) {
            if (!player || !player->Object().IsActive() || player->isInBanquillo) continue;
            const Color color = player->IsKeeper() ? (side->isLocal ? kHomeKeeper : kAwayKeeper)
                                                   : (side->isLocal ? kHome : kAway);
            Dot(player->Position(), color);
        }
    }
    if (match.sphere) Dot(match.sphere->Position(), kBall);
}

// The home goal is at the top of the picture.
void PathPicture::Dot(Vec3 place, Color color) {
    const int column =
        static_cast<int>((place.x + Globals::WIDTH_FIELD / 2 + kMargin) * kPixelsPerMetre);
    // Rows grow downward and z upward, hence the minus: z = HEIGHT_FIELD / 2 lands on row 4 * 5 =
    // 20.
    const int row =
        static_cast<int>((Globals::HEIGHT_FIELD / 2 + kMargin - place.z) * kPixelsPerMetre);
    for (int y = row - 1; y <= row; ++y) {
        for (int x = column - 1; x <= column; ++x) {
            // Whoever strays beyond the margin is left out of the picture.
            if (x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height()) {
                picture.Blend(x, y, color);
            }
        }
    }
}

void PathPicture::Save(const std::string& path) const { picture.SavePng(path); }

}  // namespace soak
