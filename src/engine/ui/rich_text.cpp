/*
 * Cuts tagged text into runs by walking it once, character by character. OpenTags holds the styles
 * open at that point, and each tag it accepts starts a new run in the style that then applies.
 * Values are parsed strictly: a tag with a malformed size or colour is refused and stays in the
 * text as written.
 */
#include "engine/ui/rich_text.h"

#include <charconv>

#include "engine/core/text.h"

namespace engine::ui {
namespace {

constexpr struct {
    std::string_view name;
    Color color;
} kNamedColors[] = {
    {"white", kWhite},         {"black", kBlack},       {"red", Rgb(0xFF0000)},
    {"green", Rgb(0x00FF00)},  {"blue", Rgb(0x0000FF)}, {"yellow", Rgb(0xFFFF00)},
    {"orange", Rgb(0xFF8000)}, {"grey", Rgb(0x808080)},
};

// The whole string must be digits of the base. Empty input, trailing characters as in "12px", a
// minus sign and overflow all give nullopt.
std::optional<unsigned> ParseNumber(std::string_view digits, int base) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, base);
    if (error != std::errc() || end != digits.end()) return std::nullopt;
    return number;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : kNamedColors) {
        if (EqualsIgnoringCase(name, value)) return color;
    }
    if (!value.starts_with('#')) return std::nullopt;
    value.remove_prefix(1);
    const std::optional<unsigned> hex = ParseNumber(value, 16);
    if (hex && value.size() == 6) return Rgb(*hex);
    // Eight digits carry alpha in the lowest byte: #FF800080 gives the colour FF8000 and alpha 128
    // / 255, about 0.5. Other lengths, such as #FFF, are refused.
    if (hex && value.size() == 8) return Rgb(*hex >> 8, (*hex & 255) / 255.0f);
    return std::nullopt;
}

// A sign makes the value relative to the base, a percent sign makes it a share of the base. With a
// base of 20, "30" gives 30, "+5" 25, "150%" 30 and "-50%" 10; "-30" would give -10 and is raised
// to 1.
std::optional<float> ParseSize(std::string_view value, float baseSize) {
    const float sign = value.starts_with('+') ? 1 : value.starts_with('-') ? -1 : 0;
    const bool isShare = value.ends_with('%');
    if (sign != 0) value.remove_prefix(1);
    if (isShare) value.remove_suffix(1);
    const std::optional<unsigned> number = ParseNumber(value, 10);
    if (!number) return std::nullopt;
    const float amount = isShare ? baseSize * *number / 100 : *number;
    return std::max(1.0f, sign == 0 ? amount : baseSize + sign * amount);
}

// The tags that are open at one point of a text.
class OpenTags {
public:
    explicit OpenTags(float baseSize) : baseSize(baseSize) {}

    // False if it is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // Bold has no value to go back to, so a depth is enough. It stops at 0, so a stray
            // closing tag cannot cancel a later opening one.
            boldDepth = std::max(0, boldDepth + (tag == "b" ? 1 : -1));
            return true;
        }
        if (tag == "/size") return Close(sizes);
        if (tag == "/color") return Close(colors);
        if (tag.starts_with("size=")) return Open(sizes, ParseSize(ValueOf(tag), baseSize));
        if (tag.starts_with("color=")) return Open(colors, ParseColor(ValueOf(tag)));
        return false;
    }

    TextRun NewRun() const {
        TextRun run{{}, sizes.empty() ? baseSize : sizes.back(), boldDepth > 0, {}};
        if (!colors.empty()) run.color = colors.back();
        return run;
    }

private:
    static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }
    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        // True even when nothing was open, so that the stray tag is taken out of the text.
        return true;
    }

    float baseSize;
    int boldDepth = 0;
    std::vector<float> sizes;
    std::vector<Color> colors;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize) {
    OpenTags tags(baseSize);
    // There is a run from the start, so back() below is valid before any tag.
    std::vector<TextRun> runs{tags.NewRun()};
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t end = text[i] == '<' ? text.find('>', i) : text.npos;
        if (end != text.npos && tags.Apply(text.substr(i + 1, end - i - 1))) {
            runs.push_back(tags.NewRun());
            i = end;
        } else {
            // Of a refused tag only the '<' is added here, and the scan goes on right behind it.
            // In "a < b <b>c" the first '<' pairs with the only '>' and fails, yet the real tag is
            // still found later.
            runs.back().text += text[i];
        }
    }
    // Adjacent tags and tags at either end leave runs without text. Empty input therefore gives no
    // runs at all.
    std::erase_if(runs, [](const TextRun& run) { return run.text.empty(); });
    return runs;
}

}  // namespace engine::ui
