// The rule by which a foul earns a card, kept apart from the referee's walk and gestures.
#pragma once

#include <string_view>

#include "match/fwd.h"

namespace game::cards {

enum class Verdict { NoCard, Card, Undecided };

// Counts the foul on the offender's record and says whether the referee shows a card.
Verdict Judge(Player_Script& offender);
// Two yellow cards, or one foul from behind, make a red one.
bool IsRed(const Player_Script& offender);
// The event that hands the match over to the free kick or penalty for this kind of foul; empty
// for a kind that has none.
std::string_view BackEvent(std::string_view typeOfFoul);

}  // namespace game::cards
