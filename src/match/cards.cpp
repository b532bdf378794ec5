// Bookings: whether a foul earns a card, the referee's walk to the offender, the card, and the
// sending-off.

#include "match/cards.h"

#include "engine/ui/graphic.h"
#include "match/referee.h"
#include "match/set_piece.h"
#include "presentation/radar.h"

namespace game {
namespace {

using FaultAngle = Player_Script::FaultAngle;

// Runs a booking as a series of match states that each leave by sending an event: the foul is
// judged, the referee walks to the offender, a card is shown, and after a fixed time the match
// moves on to the restart that suits typeOfFoul. Each step looks the offender up again and copes
// with there being none. Judging writes the cards onto the offender's record, and the choice
// between yellow and red only reads that record, so judging has to come first.
constexpr float kRefereeReach = 3.0f;  // he shows the card from this close
constexpr float kYellowCardSeconds = 5.0f;
constexpr float kRedCardSeconds = 10.0f;
constexpr int kFrontFoulsForYellow = 3;
constexpr int kYellowsForRed = 2;

}  // namespace

namespace cards {

// This changes the record, so it must run once per foul. A first and second foul from the front
// raise normalFaults to 1 and 2 and cost nothing; the third brings a yellow. The count is not
// reset here, so a fourth brings another yellow, and the total of 2 makes it red.
Verdict Judge(Player_Script& offender) {
    switch (offender.angleTackle) {
        case FaultAngle::BACK: offender.yellowCards += kYellowsForRed; return Verdict::Card;
        case FaultAngle::SIDE: offender.yellowCards += 1; return Verdict::Card;
        case FaultAngle::FRONT:
            // Fouls from the front are forgiven until they become a habit.
            offender.normalFaults += 1;
            if (offender.normalFaults < kFrontFoulsForYellow) return Verdict::NoCard;
            offender.yellowCards += 1;
            return Verdict::Card;
    }
    return Verdict::Undecided;
}

// At least, not exactly, two: a yellow for a foul from the side followed by a foul from behind
// makes 1 + 2 = 3.
bool IsRed(const Player_Script& offender) { return offender.yellowCards >= kYellowsForRed; }

// The views point at string literals, so they stay valid after the call.
std::string_view BackEvent(std::string_view typeOfFoul) {
    if (typeOfFoul == "Foul") return "Back Foul";
    if (typeOfFoul == "FreeKick") return "Back FreeKick";
    if (typeOfFoul == "Penalty") return "Back Penalty";
    return {};
}

}  // namespace cards

void InGameState_Script::IS_IT_CARD() {
    isInAmonestacion = true;
    Player_Script* offender = WhoCommitPossibleFault.Get();
    // Without an offender there is nobody to book, and the foul is simply taken.
    const cards::Verdict verdict = offender ? cards::Judge(*offender) : cards::Verdict::NoCard;
    if (verdict == cards::Verdict::Card) {
        SendEvent("Yes");
    } else if (verdict == cards::Verdict::NoCard) {
        const std::string_view back = cards::BackEvent(typeOfFoul);
        if (!back.empty()) SendEvent(back);
    }
}

void InGameState_Script::GO_TO_INFRACTOR() {
    Player_Script* offender = WhoCommitPossibleFault.Get();
    // With nobody to walk or nobody to walk to, the distance test could never pass, so the booking
    // moves on at once.
    if (!offender || !referee) {
        SendEvent("CONTINUE");
        return;
    }
    // Each call steers toward where the offender stands now, and the event waits until the gap is
    // under 3 m.
    referee->MoveStrafeToPlayer(*offender);
    if (Distance(referee->Position(), offender->Position()) < kRefereeReach) {
        referee->Idle(offender->Position(), true, false);
        SendEvent("CONTINUE");
    }
}

void InGameState_Script::IS_IT_EXPULSION() {
    Player_Script* offender = WhoCommitPossibleFault.Get();
    if (referee) referee->ActiveCamera(true);
    if (offender && cards::IsRed(*offender)) {
        if (referee) referee->ShowCard(true);
        SendEvent("Yes");
        return;
    }
    if (referee) referee->ShowCard(false);
    SendEvent("No");
}

void InGameState_Script::YELLOW_CARD() {
    timeToShowYellowCard += Time::Delta();
    Player_Script* offender = WhoCommitPossibleFault.Get();
    // The point to look at is taken at the referee's own height, so he turns without tilting.
    if (referee && offender) referee->Face(WithY(offender->Position(), referee->Position().y));
    if (timeToShowYellowCard > kYellowCardSeconds) {
        if (referee) referee->HideCard();
        // The timer is a member that adds up over the calls, so it must return to zero or the next
        // yellow card would be cut short.
        timeToShowYellowCard = 0;
        const std::string_view back = cards::BackEvent(typeOfFoul);
        if (!back.empty()) SendEvent(back);
    }
}

void InGameState_Script::EXPULSION_INIT() {
    Player_Script* offender = WhoCommitPossibleFault.Get();
    if (!offender) return;
    offender->SendEvent("Expulsed");
    if (radar && offender->MyTeam) {
        auto& icons = offender->MyTeam->isLocal ? radar->players1 : radar->players2;
        const size_t index = static_cast<size_t>(offender->indexInTeam);
        // A negative index becomes a huge size_t in the cast and fails the size check as well.
        if (index < icons.size() && icons[index]) icons[index]->SetActive(false);
    }
}

void InGameState_Script::EXPULSION() {
    Player_Script* offender = WhoCommitPossibleFault.Get();
    if (referee && offender) referee->Face(WithY(offender->Position(), referee->Position().y));
    timeToBeExpulsing += Time::Delta();
    if (timeToBeExpulsing <= kRedCardSeconds) return;
    timeToBeExpulsing = 0;
    if (referee) referee->HideCard();
    const std::string_view back = cards::BackEvent(typeOfFoul);
    if (!back.empty()) SendEvent(back);
}

}  // namespace game
