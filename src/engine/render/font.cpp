/*
 * Reads a typeface with stb_truetype and answers questions about its metrics, text widths and
 * outlines. Measures are kept for size 1 and multiplied by the size asked for, except text widths,
 * which are kept for the size last used. The const methods fill caches behind the `face` pointer
 * without a lock, so one font must not be used by two threads at once. Text reaches the measuring
 * code through DecodeUtf8, which turns bytes into whole letters.
 */
#include "engine/render/font.h"

#include <stb/stb_truetype.h>

#include <functional>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/painter.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

constexpr std::size_t kRememberedWidths = 1024;

}  // namespace

struct Font::Face {
    struct Letter {
        int glyph;
        float advance;
    };
    struct Measure {
        float size;
        float width;
    };
    // Being transparent, it lets `widths` be searched with a string_view, without building a
    // string for each lookup.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    // `info` points into these bytes, so they must stay unchanged for as long as it is used.
    std::string bytes;
    stbtt_fontinfo info;
    float scale = 0;  // from font units to size 1
    float ascent = 0, descent = 0, capHeight = 0;
    std::unordered_map<char32_t, Letter> letters;
    std::unordered_map<std::uint64_t, float> kerning;
    // The names over the players are measured every frame, and seldom change.
    std::unordered_map<std::string, Measure, TextHash, std::equal_to<>> widths;

    const Letter& Find(char32_t letter) {
        // The returned reference survives later insertions, since an unordered_map does not move
        // its elements when it grows. A letter that the font lacks gets glyph 0 and is remembered
        // like the others.
        auto [entry, isNew] = letters.try_emplace(letter);
        if (isNew) {
            const int glyph = stbtt_FindGlyphIndex(&info, int(letter));
            int advance = 0;
            stbtt_GetGlyphHMetrics(&info, glyph, &advance, nullptr);
            entry->second = {glyph, advance * scale};
        }
        return entry->second;
    }
};

// A font remembers what it has measured, so each thread has its own.
const Font& Font::Heading() {
    thread_local const Font font("Fonts/Heading.otf");
    return font;
}

const Font& Font::Body() {
    thread_local const Font font("Fonts/Body.ttf");
    return font;
}

const Font& Font::Bold() {
    thread_local const Font font("Fonts/Bold.ttf");
    return font;
}

Font::Font(const std::string& address) : face(std::make_unique<Face>()) {
    face->bytes = Storage::ReadBytes(address, Location::Shipped).value_or("");
    const auto* data = reinterpret_cast<const unsigned char*>(face->bytes.data());
    // A file that could not be read has become an empty string, so it ends in the same exception
    // as one that is not a font.
    if (face->bytes.empty() || !stbtt_InitFont(&face->info, data, 0)) {
        throw std::runtime_error("No font at " + address);
    }
    // In a font with 1000 units to the em this is 0.001, so an ascent of 750 units is stored as
    // 0.75.
    face->scale = stbtt_ScaleForMappingEmToPixels(&face->info, 1);
    int ascent = 0, descent = 0, capHeight = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, nullptr);
    // Only the top edge of the H is asked for; it stands for the height of all capitals.
    stbtt_GetCodepointBox(&face->info, 'H', nullptr, nullptr, nullptr, &capHeight);
    face->ascent = ascent * face->scale;
    // The library gives depths below the base line as negative numbers.
    face->descent = -descent * face->scale;
    face->capHeight = capHeight * face->scale;
}

// Defined here because the unique_ptr needs the complete Face to delete it, and the header only
// declares it.
Font::~Font() = default;

float Font::Ascent(float size) const { return face->ascent * size; }
float Font::Descent(float size) const { return face->descent * size; }
float Font::CapHeight(float size) const { return face->capHeight * size; }
float Font::Advance(char32_t letter, float size) const { return face->Find(letter).advance * size; }

float Font::Kerning(char32_t left, char32_t right, float size) const {
    // The left letter fills the upper 32 bits and the right one the lower, so AV and VA have
    // separate entries.
    auto [entry, isNew] = face->kerning.try_emplace(std::uint64_t(left) << 32 | right);
    if (isNew) {
        entry->second = face->scale * stbtt_GetGlyphKernAdvance(&face->info, face->Find(left).glyph,
                                                                face->Find(right).glyph);
    }
    return entry->second * size;
}

float Font::Width(std::string_view utf8, float size) const {
    auto known = face->widths.find(utf8);
    // Each text has one entry, for the last size asked; another size measures again and replaces
    // it.
    if (known != face->widths.end() && known->second.size == size) return known->second.width;
    float width = 0;
    // Each letter overwrites the width, so the last one decides: its position plus its advance.
    // Empty text stays at 0.
    LayOut(utf8, size, [&](char32_t letter, float x) { width = x + Advance(letter, size); });
    if (known != face->widths.end()) {
        // `known` is still valid here, since LayOut adds to the letters and the kerning but not to
        // the widths.
        known->second = {size, width};
    } else {
        // Texts that change all the time, such as a clock's, would otherwise pile up.
        if (face->widths.size() >= kRememberedWidths) face->widths.clear();
        face->widths.emplace(utf8, Face::Measure{size, width});
    }
    return width;
}

std::vector<std::vector<Vec2>> Font::Outline(char32_t letter) const {
    stbtt_vertex* steps = nullptr;
    const int count = stbtt_GetGlyphShape(&face->info, face->Find(letter).glyph, &steps);
    // Font units have y up, while the outlines have y down.
    const auto at = [this](int x, int y) { return Vec2(x, -y) * face->scale; };
    Shape shape;
    for (int i = 0; i < count; ++i) {
        const stbtt_vertex& step = steps[i];
        const Vec2 end = at(step.x, step.y);
        if (step.type == STBTT_vmove) shape.MoveTo(end);
        if (step.type == STBTT_vline) shape.LineTo(end);
        // TrueType curves have one control point; the cubic ones of CFF fonts, common in .otf
        // files, have two.
        if (step.type == STBTT_vcurve) shape.CurveTo(at(step.cx, step.cy), end);
        if (step.type == STBTT_vcubic)
            shape.CurveTo(at(step.cx, step.cy), at(step.cx1, step.cy1), end);
    }
    // The library allocated the steps and must free them.
    stbtt_FreeShape(&face->info, steps);
    return shape.Contours();
}

std::u32string DecodeUtf8(std::string_view utf8) {
    constexpr char32_t kMalformed = 0xFFFD;
    std::u32string letters;
    for (std::size_t i = 0; i < utf8.size();) {
        // A plain char may be signed, which would make the comparisons with 0x80 and above fail.
        const auto lead = std::uint8_t(utf8[i++]);
        if (lead < 0x80) {
            letters += lead;
            continue;
        }
        // The lead byte tells how many bytes follow, and the mask below keeps its payload: five
        // bits for one more byte, four for two, three for three.
        int missing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        char32_t letter = lead & (0x3F >> missing);
        for (; lead >= 0xC0 && missing > 0 && i < utf8.size() && (utf8[i] & 0xC0) == 0x80;
             --missing) {
            // Each further byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC, the euro
            // sign.
            letter = letter << 6 | (utf8[i++] & 0x3F);
        }
        // A byte that doesn't continue the letter is left for the next round, so E2 82 41 gives
        // U+FFFD and then A. A stray continuation byte never enters the loop and is malformed too.
        letters += missing == 0 ? letter : kMalformed;
    }
    return letters;
}

}  // namespace engine
