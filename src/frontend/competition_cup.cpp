// The drawing of a cup, and how each stage's winners make the next one.
#include <stdexcept>

#include "foundations/helper.h"
#include "foundations/my_random.h"
#include "frontend/competition_manager.h"

namespace game {

namespace {

using enum CupRound;

// A cup's record writes each club with a file extension of this length after it.
constexpr size_t kEntrySuffixLength = 4;

// Cuts the last four characters without looking at them, so a name that has already been cut must
// not come through again. An entry shorter than that gives an empty name, where the unsigned
// subtraction would otherwise wrap round.
std::string ClubOfEntry(const std::string& entry) {
    return entry.substr(0,
                        entry.size() >= kEntrySuffixLength ? entry.size() - kEntrySuffixLength : 0);
}

// The stage at which a cup of that many clubs starts; none for a size that no cup has.
std::optional<CupRound> FirstStageFor(size_t clubs) {
    switch (clubs) {
        case 64: return Treintadosabos;
        case 32: return Dieciseisabos;
        case 16: return Octavos;
        case 8: return Cuartos;
        default: return std::nullopt;
    }
}

// Neighbours in the list meet: the first and second, the third and fourth, and so on.
Round PairOff(const std::vector<std::string>& clubs) {
    Round round;
    // Testing `k + 1` keeps the second club inside the list: an empty list gives no ties, and an
    // odd club at the end is left out.
    for (size_t k = 0; k + 1 < clubs.size(); k += 2) {
        round.matches.push_back({.teamLocal = clubs[k], .teamVisitor = clubs[k + 1]});
    }
    return round;
}

}  // namespace

void CompetitionManager::GenerateCup(const std::string& tournament,
                                     const std::string& choosedTeam) {
    GenerateCup(Helper::LoadCompetitionContent(tournament), choosedTeam);
}

void CompetitionManager::GenerateCup(const CompetitionContent& tournament,
                                     const std::string& choosedTeam) {
    CurrentCompetitionState& cup = State();
    // Clears each stage before the final, not just those this cup will use, so that no tie of an
    // earlier cup stays in the bracket. The loop relies on the stages being ordered up to Final.
    for (CupRound stage = Treintadosabos; stage < Final; stage = NextStage(stage)) {
        cup.Stage(stage, CupHalf::Left) = {};
        cup.Stage(stage, CupHalf::Right) = {};
    }
    cup.final = {};

    playerTeam = choosedTeam;
    cup.competitionName = tournament.name;
    cup.typeSubCompetition = TypeSubCompetition::CUP;
    cup.namePlayerTeam = playerTeam;
    cup.isPlayerEliminatedInCup = false;
    cup.wasCelebrationShowed = false;

    const size_t clubs = tournament.teams.size();
    if (auto first = FirstStageFor(clubs)) {
        cup.cupRound = *first;
    } else {
        LogError("A cup needs 8, 16, 32 or 64 clubs, and {} has {}", tournament.name, clubs);
    }
    cup.currentCupRound = cup.cupRound;

    std::vector<std::string> drawn = tournament.teams;
    for (size_t i = 0; i < clubs; ++i) {
        // A shuffle in place: position i takes a club from those not yet placed, itself included.
        // Starting the range at i keeps the clubs already drawn where they are.
        const auto j = MyRandom::Range(static_cast<int>(i), static_cast<int>(clubs));
        std::swap(drawn[i], drawn[j]);
    }
    std::vector<std::string> left, right;
    // The first half of the draw goes left and the second right. With 16 clubs that is 8 a side,
    // hence four ties in each half at Octavos; an odd club out would be dropped.
    for (size_t i = 0; i < clubs / 2 * 2; ++i) {
        (i < clubs / 2 ? left : right).push_back(ClubOfEntry(drawn[i]));
    }
    if (cup.cupRound >= Final) return;
    cup.Stage(cup.cupRound, CupHalf::Left) = PairOff(left);
    cup.Stage(cup.cupRound, CupHalf::Right) = PairOff(right);
}

// Moves the cup on by one stage per call. Up to Cuartos the two halves advance separately, the
// semi-finals feed the single final, and after the final only the stage marker changes. Further
// calls at Result_Final do nothing. The current stage needs its results beforehand, since its
// winners are read here.
void CompetitionManager::GenerateNextRoundCup() {
    CurrentCompetitionState& cup = State();
    switch (cup.currentCupRound) {
        case Treintadosabos:
        case Dieciseisabos:
        case Octavos:
        case Cuartos: {
            const CupRound next = NextStage(cup.currentCupRound);
            for (CupHalf half : {CupHalf::Left, CupHalf::Right}) {
                ResolveCupRound(cup.Stage(cup.currentCupRound, half), cup.Stage(next, half));
            }
            cup.currentCupRound = next;
            return;
        }
        case Semis:
            ResolveCupRoundFinal(cup.final);
            cup.currentCupRound = Final;
            return;
        case Final: cup.currentCupRound = Result_Final; return;
        case Result_Final: return;
    }
    throw std::out_of_range("no such cup stage");
}

// Neighbouring ties feed one tie of the next stage: the winners of ties 0 and 1 meet in tie 0,
// those of 2 and 3 in tie 1. Keeping this order is what holds the bracket together. `dest` is
// emptied first, so it must not be the same round as `source`.
void CompetitionManager::ResolveCupRound(Round& source, Round& dest) {
    dest = {};
    for (size_t k = 0; k + 1 < source.matches.size(); k += 2) {
        MatchTRW& upper = source.matches[k];
        MatchTRW& lower = source.matches[k + 1];
        upper.wasPlayed = lower.wasPlayed = true;
        dest.matches.push_back({.teamLocal = upper.Winner(), .teamVisitor = lower.Winner()});
    }
}

void CompetitionManager::ResolveCupRoundFinal(MatchTRW& final) {
    CurrentCompetitionState& cup = State();
    // `at` throws if a half has no semi-final, so the final cannot be built from an incomplete
    // bracket.
    MatchTRW& leftSemi = cup.left_2.matches.at(0);
    MatchTRW& rightSemi = cup.right_2.matches.at(0);
    leftSemi.wasPlayed = rightSemi.wasPlayed = true;
    final = {.teamLocal = leftSemi.Winner(), .teamVisitor = rightSemi.Winner()};
}

// Before the final, the tie holding the human club is found and replaced whole, clubs and scores
// alike. In the final there is one tie, so the fixture is stored without a search. Once the cup is
// over nothing is changed.
void CompetitionManager::SearchHumanMatchInCupToApplyResult(const MatchTRW& fixture) {
    CurrentCompetitionState& cup = State();
    if (cup.currentCupRound == Result_Final) return;
    if (cup.currentCupRound == Final) {
        cup.final = fixture;
        return;
    }
    for (CupHalf half : {CupHalf::Left, CupHalf::Right}) {
        for (MatchTRW& tie : cup.Stage(cup.currentCupRound, half).matches) {
            if (HasPlayerInMatch(tie)) tie = fixture;
        }
    }
}

bool CompetitionManager::HasPlayerInMatch(const MatchTRW& fixture) const {
    return fixture.Involves(State().namePlayerTeam);
}

}  // namespace game
