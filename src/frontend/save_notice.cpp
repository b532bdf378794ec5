#include "frontend/save_notice.h"

#include <algorithm>

#include "engine/storage/storage.h"
#include "engine/ui/ui.h"
#include "scenes/widgets.h"

namespace game {

namespace {

// By the start of the name in the save folder.
constexpr struct {
    std::string_view file;
    std::string_view term;  // none for the competition
} kKinds[] = {
    {"competition.sav", ""},
    {"options.sav", "Dialog/Settings Damaged"},
    {"Options/", "Dialog/Settings Damaged"},
    {"TutorialProgress.sav", "Dialog/Tutorial Damaged"},
    {"achievements.sav", "Dialog/Achievements Damaged"},
    {"preferences.sav", "Dialog/Play Time Damaged"},
    {"Tactics/Modifications/", "Dialog/Line-up Damaged"},
};
constexpr std::string_view kOtherSave = "Dialog/Save Damaged";

std::string_view TermFor(std::string_view file) {
    for (const auto& kind : kKinds) {
        if (file.starts_with(kind.file)) return kind.term;
    }
    return kOtherSave;
}

bool wasToldOfTheFolderInUse = false;

}  // namespace

std::vector<std::string> SaveNotice::LinesFor(const std::vector<std::string>& files) {
    std::vector<std::string> lines;
    for (const std::string& file : files) {
        const std::string_view term = TermFor(file);
        std::string line = term.empty() ? "" : ui::Translate(term);
        if (!line.empty() && std::ranges::find(lines, line) == lines.end()) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

void SaveNotice::OnUpdate() {
    std::vector<std::string> lines = LinesFor(Storage::TakeSetAside());
    if (Storage::IsSaveFolderInUseElsewhere() && !wasToldOfTheFolderInUse) {
        wasToldOfTheFolderInUse = true;
        lines.insert(lines.begin(), ui::Translate("Dialog/Save Folder In Use"));
    }
    if (lines.empty()) return;

    std::string message;
    for (const std::string& line : lines) message += (message.empty() ? "" : "\n") + line;
    widgets::ShowMessage(ui::Translate("Dialog/Warning"), std::move(message));
}

}  // namespace game
