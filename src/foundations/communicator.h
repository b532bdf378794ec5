// What the scenes hand to one another: the match to play and its outcome, the running competition,
// the options and the tutorial's progress. It lasts as long as the program.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundations/competition_state.h"
#include "foundations/game_options.h"
#include "foundations/shared_types.h"

namespace game {

// Nothing clears this between matches: each field keeps what was last written to it.
struct InformationMatch {
    using Devices = std::vector<std::shared_ptr<SideController>>;  // an entry may be null

    std::string localTeam;  // empty for the match loader's default club
    std::string localTeamCompetition;
    bool isLocalCPU = false;
    Devices indexInputDeviceLocal;

    std::string visitTeam;
    std::string visitTeamCompetition;
    bool isVisitCPU = false;
    Devices indexInputDeviceVisit;

    std::string localTactic;
    std::string visitTactic;
    bool localWearAlternative = false;
    bool visitWearAlternative = false;

    TypeSubCompetition typeSubCompetition = TypeSubCompetition::FRIENDLY;
    bool extraTimeAllow = false;
    STYLE camera = STYLE::NORMAL;

    int localResult = 0;  // shoot-out goals included
    int visitResult = 0;
    bool exitNonFinishedGame = false;  // the person gave up
};

struct TutorialProgress {
    bool isTutorial = true;  // while set, the match components run in their tutorial variants
    TUTORIAL_STEP currentStep = TUTORIAL_STEP::START;
    float spendTime = 0.0f;

    bool IsSound() const {
        return currentStep >= TUTORIAL_STEP::START && currentStep <= TUTORIAL_STEP::FINISH &&
               spendTime >= 0;
    }
    void Describe(engine::Fields& fields) {
        fields("isTutorial", isTutorial)("currentStep", currentStep)("spendTime", spendTime);
    }
};

class Communicator {
public:
    using InformationMatch = game::InformationMatch;
    using CurrentCompetitionState = game::CurrentCompetitionState;
    using GameOptions = game::GameOptions;
    using Tutorial = TutorialProgress;

    Communicator() = delete;

    static inline InformationMatch match;
    static inline CurrentCompetitionState currentCompetition;
    static inline GameOptions gameOptions;
    static inline Tutorial tutorial;

    static bool HasCompetitionFileSaved();
    // False if the file couldn't be written.
    static bool SaveCurrentCompetition();
    // False if the file is missing or damaged; `currentCompetition` then stays as it was.
    static bool LoadCompetition();
    static void RemoveCompetition();

    // Puts the saved tutorial progress in `tutorial`, or a new record if there is none or it is
    // damaged.
    static void LoadTutorial();
    static bool SaveTutorial();

    // Puts all four records back as they are when the program starts.
    static void Reset();
};

}  // namespace game
