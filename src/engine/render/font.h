// The game's typefaces: metrics and outlines, which need no graphics device.
// A `size` is the height of the em square, in whatever unit the caller works in.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Font {
public:
    static const Font& Heading();  // Bebas Neue: capitals only
    static const Font& Body();     // Roboto Condensed
    static const Font& Bold();     // Roboto Condensed Bold

    // Throws if there is no font at `address`.
    explicit Font(const std::string& address);
    ~Font();

    float Ascent(float size) const;
    float Descent(float size) const;  // positive
    float CapHeight(float size) const;

    float Advance(char32_t letter, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    float Width(std::string_view utf8, float size) const;

    // Closed polygons at size 1, y down, with the origin on the base line.
    std::vector<std::vector<Vec2>> Outline(char32_t letter) const;

    // Calls visit(letter, x) for each letter of one line.
    template <class Visit>
    void LayOut(std::string_view utf8, float size, Visit visit) const;

private:
    struct Face;
    std::unique_ptr<Face> face;
};

// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

template <class Visit>
void Font::LayOut(std::string_view utf8, float size, Visit visit) const {
    float x = 0;
    char32_t previous = 0;
    for (char32_t letter : DecodeUtf8(utf8)) {
        if (previous) x += Kerning(previous, letter, size);
        visit(letter, x);
        x += Advance(letter, size);
        previous = letter;
    }
}

}  // namespace engine
