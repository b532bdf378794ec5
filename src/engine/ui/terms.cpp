#include "engine/ui/terms.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/storage.h"

namespace engine::ui {
namespace {

using Texts = std::map<std::string, std::string, std::less<>>;

Texts LoadTexts() {
    Texts texts;
    const auto file = Storage::ReadBytes("Terms/English.txt", Location::Shipped);
    for (const std::string_view line : Split(file.value_or(""), '\n')) {
        const size_t equals = line.find('=');
        if (line.starts_with('#') || equals == line.npos) continue;
        texts.emplace(Trim(line.substr(0, equals)),
                      ReplaceAll(Trim(line.substr(equals + 1)), "\\n", "\n"));
    }
    return texts;
}

}  // namespace

std::string Translate(std::string_view term) {
    static const Texts texts = LoadTexts();
    const auto found = texts.find(term);
    if (found != texts.end()) return found->second;
    LogWarning("The term '{}' has no text", term);
    return std::string(term);
}

}  // namespace engine::ui
