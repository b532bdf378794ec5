// Stages a foul as the fouled player's graph reports it: the match controller has its pair, the
// spot and the kind, the victim waits to take the restart and the whistle goes.
#pragma once

#include <string>

#include "engine/statemachine/state_machine.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "support/match_fixture.h"

namespace game {

struct StagedFoul {
    Player_Script* victim;
    Player_Script* offender;
    Player_Script::FaultAngle angle = Player_Script::FaultAngle::FRONT;
    std::string kind = "Foul";  // "Foul", "FreeKick" or "Penalty"
    Vec3 spot{10, 0, -10};
    float distanceFromArea = 30;
};

inline void Stage(MatchFixture& match, const StagedFoul& foul) {
    InGameState_Script& inGame = match.Match();
    inGame.Aggreded = foul.victim;
    inGame.WhoCommitPossibleFault = foul.offender;
    foul.offender->angleTackle = foul.angle;
    InGameState_Script::PointOfPossibleFault = foul.spot;
    InGameState_Script::distanceOfFault = foul.distanceFromArea;
    InGameState_Script::isInFault = true;
    InGameState_Script::isInFreeKick = foul.kind == "FreeKick";
    InGameState_Script::isInPenalty = foul.kind == "Penalty";
    inGame.typeOfFoul = foul.kind;
    foul.victim->fsm->ForceState("Set_Piece");
    inGame.StartRoutine(inGame.PlayAudioFault(0));
    match.Send("Is It Card");
}

}  // namespace game
