/*
 * Gathers what went wrong with the saves into one pop-up. Each update checks the save folder and
 * takes the list of files put aside, KindsOf turns their names into translated kinds, and a
 * message is shown only if there is something to say.
 */
#include "frontend/save_notice.h"

#include <algorithm>

#include "engine/storage/storage.h"
#include "engine/ui/ui.h"
#include "frontend/view_base.h"

namespace game {

namespace {

// By the start of the name in the save folder.
constexpr struct {
    std::string_view file;
    std::string_view term;  // none for the competition
} kKinds[] = {
    {"competition.sav", ""},
    {"options.sav", "Saves/Settings"},
    {"Options/", "Saves/Settings"},
    {"TutorialProgress.sav", "Saves/Tutorial"},
    {"achievements.sav", "Saves/Achievements"},
    {"preferences.sav", "Saves/Play Time"},
    {"Tactics/Modifications/", "Saves/Line-up"},
};
constexpr std::string_view kOtherSave = "Saves/Other";

std::string_view TermFor(std::string_view file) {
    for (const auto& kind : kKinds) {
        // The first prefix that fits wins, so a folder entry covers all the files in it.
        if (file.starts_with(kind.file)) return kind.term;
    }
    return kOtherSave;
}

// Outside the class, so a new SaveNotice in the same run does not repeat the warning.
bool wasToldOfTheFolderInUse = false;

}  // namespace

std::vector<std::string> SaveNotice::KindsOf(const std::vector<std::string>& files) {
    std::vector<std::string> kinds;
    for (const std::string& file : files) {
        const std::string_view term = TermFor(file);
        std::string kind = term.empty() ? "" : ui::Translate(term);
        // Compared after translation: options.sav and a file in Options/ both give the settings,
        // listed once.
        if (!kind.empty() && std::ranges::find(kinds, kind) == kinds.end()) {
            kinds.push_back(std::move(kind));
        }
    }
    return kinds;
}

void SaveNotice::OnUpdate() {
    std::string message;
    if (Storage::IsSaveFolderInUseElsewhere() && !wasToldOfTheFolderInUse) {
        wasToldOfTheFolderInUse = true;
        message = ui::Translate("Dialog/Save Folder In Use");
    }
    const std::vector<std::string> kinds = KindsOf(Storage::TakeSetAside());
    if (!kinds.empty()) {
        if (!message.empty()) message += "\n";
        message += ui::Translate("Dialog/Saves Damaged") + " " + kinds.front();
        for (size_t i = 1; i < kinds.size(); ++i) message += ", " + kinds[i];
        message += ".";
    }
    if (!message.empty()) widgets::ShowMessage(ui::Translate("Dialog/Warning"), message);
}

}  // namespace game
