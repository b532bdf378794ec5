// Turns a side's formation into places on the pitch, for either side and either half.
#pragma once

#include "foundations/base_vantor_fsm.h"
#include "foundations/fwd.h"
#include "team/tactic.h"

namespace game {

class TacticsManager : public BaseVantorFSM {
public:
    // Where the player belongs while the ball is at `targetPositionToAsk`, at his own height.
    Vec3 GetPositionTactic(const Team& team, const Player_Script& player, Vec3 targetPositionToAsk,
                           bool attacking) const;
    // The blend of the tiles around `position`; both are in formation space.
    Vec3 CalculateAveragePosition(const Team& team, Vec3 position, const Player_Script& player,
                                  bool posForAttack, bool inverse) const;
    // Makes that place the player's target, drawn towards the ball by `pressing` (0 to 1) and the
    // more the nearer he is to it. `immediate` also puts him there.
    void SetPositionTactic(const Team& team, Player_Script& player, Vec3 targetPosition,
                           bool attacking, bool immediate, float pressing = 0,
                           Vec3 offsetRandom = kZero) const;
    // The player's place in one of the restart tables; a defend table needs `reverse`.
    Vec3 GetInitTacticPositionInField(const Player_Script& go, const Tactic::Table& tacticsSettings,
                                      bool reverse) const;

    // The label with which a person steps through the formations during a match.
    bool TACTICS_KEY_PRESSED(int indexTeam) const;
    void CHANGE(int teamIndex);
    void OnFinishTweenScale();
    void OnFinishTweenScale2();

    Handle<InGameState_Script> inGame;

    Handle<SceneObject> canvas;
    Handle<SceneObject> canvas2;
    bool canChangeAgain = false;
    bool canChangeAgain2 = false;
    int indexTactic = 0;
    int indexTactic2 = 0;
    Handle<Team> humanTeam;
    Handle<Team> humanTeam2;

private:
    void OnStart() override;

    // Whether the side defends the goal at -z.
    bool IsInverse(const Team& team) const;
};

}  // namespace game
