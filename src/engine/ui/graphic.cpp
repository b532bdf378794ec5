/*
 * Paints images and texts into the brush's draw list, working everything out afresh on each paint.
 * An image picks one shape by its form and cuts it to the filled share. A text goes through
 * stages: its markup becomes letters with their advances, the letters are broken into lines, the
 * block is scaled to the box, and the letters are then visited with their pen positions, once for
 * the shadow and once for the ink. Lines are views into the vector of letters, which must outlive
 * them.
 */
#include "engine/ui/graphic.h"

#include <span>

#include "engine/render/draw_list.h"
#include "engine/ui/rich_text.h"

namespace engine::ui {
namespace {

constexpr float kLineSpacing = 1.25f;
constexpr float kShrinkStep = 0.92f;
constexpr float kLeastTextScale = 0.3f;
constexpr float kShadowDrop = 0.06f;  // of the text's size
constexpr float kShadowAlpha = 0.6f;

void PaintPicture(const Image& image, const Brush& brush, Color tint) {
    Sprite part = image.sprite;
    Vec2 size = brush.size;
    if (image.fit != Image::Fit::Stretch) {
        const Vec2 ratio = size / part.Size();
        if (image.fit == Image::Fit::Inside) {
            size = part.Size() * std::min(ratio.x, ratio.y);
        } else {
            // Cover trims the sprite instead of growing past the box. A 200 by 100 sprite on a 100
            // by 100 box has ratios 0.5 and 1, so half its width is hidden, a quarter from each
            // side.
            const Vec2 hidden = Vec2(1) - ratio / std::max(ratio.x, ratio.y);
            const Vec2 trim = (part.max - part.min) * hidden * 0.5f;
            part.min += trim;
            part.max -= trim;
        }
    }
    // Cuts the sprite by the same share as the drawn width, so a part-filled picture is cropped
    // and not squeezed.
    part.max.x = Lerp(part.min.x, part.max.x, image.fillAmount);
    const Vec2 min = size * -0.5f;
    brush.list.Picture(part, min, min + size * Vec2(Clamp01(image.fillAmount), 1), tint);
}

struct Letter {
    char32_t code;
    const Font* font;
    float size;
    std::optional<Color> color;
    float advance;
};

struct Line {
    std::span<const Letter> letters;
    float width = 0;
    float size = 0;  // of its largest letter
};

const Font& FontOf(Typeface typeface, bool bold) {
    // Bold runs make no difference in a heading.
    if (typeface == Typeface::Heading) return Font::Heading();
    return bold || typeface == Typeface::Bold ? Font::Bold() : Font::Body();
}

std::vector<Letter> LettersOf(const Text& text) {
    std::vector<Letter> letters;
    for (const TextRun& run : ParseRichText(text.text, text.size)) {
        const Font& font = FontOf(text.typeface, run.bold);
        const std::u32string codes = DecodeUtf8(run.text);
        for (size_t i = 0; i < codes.size(); ++i) {
            float advance = font.Advance(codes[i], run.size);
            // The advance includes the kerning towards the next letter, so summing advances gives
            // the width. Pairs are kerned within a run, not across two.
            if (i + 1 < codes.size()) advance += font.Kerning(codes[i], codes[i + 1], run.size);
            letters.push_back({codes[i], &font, run.size, run.color, advance});
        }
    }
    return letters;
}

// How many letters go on the first line: up to a line feed, or to the last blank that fits.
size_t FirstLineLength(std::span<const Letter> letters, float maxWidth) {
    // 0 also means that no blank was met, so a blank at the very start is no place to break, and a
    // word without one runs on past the width.
    size_t lastBlank = 0;
    float width = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].code == '\n') return i;
        if (letters[i].code == ' ') lastBlank = i;
        width += letters[i].advance;
        // With letters 10 wide and a limit of 35, \"ab cd\" passes the limit at the c and breaks
        // at index 2, the blank.
        if (width > maxWidth && lastBlank > 0) return lastBlank;
    }
    return letters.size();
}

std::vector<Line> BreakLines(std::span<const Letter> letters, float maxWidth) {
    std::vector<Line> lines;
    while (!letters.empty()) {
        // The size starts from the next letter, the line feed itself on an empty line, so that
        // empty lines keep their height.
        Line line{letters.first(FirstLineLength(letters, maxWidth)), 0, letters.front().size};
        for (const Letter& letter : line.letters) {
            line.width += letter.advance;
            line.size = std::max(line.size, letter.size);
        }
        lines.push_back(line);
        // Skips the blank or line feed that ended the line. The min guards the last line, which
        // has none to skip.
        letters = letters.subspan(std::min(line.letters.size() + 1, letters.size()));
    }
    return lines;
}

// Lines as they are set in a box.
struct Block {
    std::vector<Line> lines;
    float scale = 1;
    float firstCapHeight = 0;
    Vec2 extent{0, 0};  // unscaled, from the top of the capitals to the last base line
};

Block SetBlock(std::span<const Letter> letters, float maxWidth) {
    Block block{BreakLines(letters, maxWidth)};
    // Needs at least one letter; Text::Paint returns before this when there are none.
    block.firstCapHeight = letters.front().font->CapHeight(block.lines.front().size);
    // Takes off one line's pitch in advance, because the loop adds one for every line. A single
    // line ends up exactly as high as its capitals.
    block.extent.y = block.firstCapHeight - block.lines.front().size * kLineSpacing;
    for (const Line& line : block.lines) {
        block.extent.x = std::max(block.extent.x, line.width);
        block.extent.y += line.size * kLineSpacing;
    }
    return block;
}

Block FitBlock(std::span<const Letter> letters, Vec2 box, bool wraps) {
    float scale = 1;
    Block block = SetBlock(letters, wraps ? box.x : INFINITY);
    // A smaller scale leaves more unscaled width, so the lines are broken anew at each step. The
    // loop ends after 15 steps at most, at a scale of about 0.29.
    while (wraps && block.extent.y * scale > box.y && scale > kLeastTextScale) {
        scale *= kShrinkStep;
        block = SetBlock(letters, box.x / scale);
    }
    // Narrows further whatever could not be broken, such as one long word or a text that does not
    // wrap.
    block.scale = box.x > 0 ? std::min(scale, box.x / block.extent.x) : scale;
    return block;
}

template <class Visit>
void ForEachLetter(const Block& block, float boxWidth, Align align, Visit visit) {
    const float share = align == Align::Left ? 0 : align == Align::Centre ? 0.5f : 1;
    float baseLine = (block.firstCapHeight - block.extent.y / 2) * block.scale;
    for (const Line& line : block.lines) {
        if (&line != &block.lines.front()) baseLine += line.size * kLineSpacing * block.scale;
        float x = (boxWidth - line.width * block.scale) * share - boxWidth / 2;
        for (const Letter& letter : line.letters) {
            visit(letter, letter.size * block.scale, Vec2(x, baseLine));
            x += letter.advance * block.scale;
        }
    }
}

}  // namespace

ValueTween<float>& TweenAlpha(Graphic& graphic, float to, float seconds) {
    // Moves the alpha of `color` alone; `selectedColor` keeps its own while the selection shows
    // it.
    return TweenValue(graphic, graphic.color.a, to, seconds);
}

void Image::Paint(const Brush& brush) const {
    const Color paint = ColorFor(brush) * brush.tint;
    if (paint.a <= 0 || fillAmount <= 0) return;
    const Vec2 min = brush.size * -0.5f;
    const Vec2 size = brush.size * Vec2(Clamp01(fillAmount), 1);
    // Held to half the shorter side, which is how a large radius makes a pill: 999 on a 100 by 30
    // box becomes 15. The filled width counts here, so a nearly empty bar gets tighter corners.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    const Shade shade = Shade::Vertical(paint, paint * bottomShade);
    switch (form) {
        case Form::Box: brush.list.Box(min, min + size, shade, radius); break;
        case Form::Outline: brush.list.Frame(min, min + size, thickness, shade, radius); break;
        case Form::Glow: brush.list.Glow(min, min + size, thickness, paint, radius); break;
        case Form::Ring:
            // Measured on the whole box, since a ring shows its fill as an angle and not as a
            // width.
            brush.list.Arc(Vec2(0), std::min(brush.size.x, brush.size.y) / 2, thickness, 0,
                           360 * Clamp01(fillAmount), paint);
            break;
        case Form::Picture:
            if (sprite) PaintPicture(*this, brush, paint);
            break;
    }
}

void Text::Paint(const Brush& brush) const {
    const Color plain = ColorFor(brush);
    const float alpha = plain.a * brush.tint.a;
    if (alpha <= 0) return;
    const std::vector<Letter> letters = LettersOf(*this);
    if (letters.empty()) return;
    const Block block = FitBlock(letters, brush.size, wraps);

    // The shadows get a pass of their own first, so that none falls on a neighbouring letter's
    // ink.
    if (hasShadow) {
        ForEachLetter(block, brush.size.x, align, [&](const Letter& letter, float em, Vec2 pen) {
            brush.list.Glyph(*letter.font, letter.code, em, pen + Vec2(0.5f, 1) * em * kShadowDrop,
                             WithAlpha(kBlack, alpha * kShadowAlpha));
        });
    }
    ForEachLetter(block, brush.size.x, align, [&](const Letter& letter, float em, Vec2 pen) {
        // A run's colour replaces the text's, but is still multiplied by the text's alpha, so
        // coloured words fade with the rest.
        const Color ink = letter.color ? *letter.color * WithAlpha(kWhite, plain.a) : plain;
        brush.list.Glyph(*letter.font, letter.code, em, pen, ink * brush.tint);
    });
}

}  // namespace engine::ui
