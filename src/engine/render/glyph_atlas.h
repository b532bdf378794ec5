// The letters drawn so far, as distance fields in one texture, so that they are sharp at any size.
// Red holds the distance to the letter's edge: one half on it, more inside.
#pragma once

#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace engine {

class GlyphAtlas {
public:
    // The field runs from 0 to 1 over this much of the em square.
    static constexpr float kFieldWidth = 0.25f;
    // A spot that is deep inside everything, for shapes that share a batch with text.
    static constexpr Vec2 kSolidUv{0.001f, 0.001f};

    struct Glyph {
        Vec2 min, max;      // at size 1, y down from the base line; equal for a blank
        Vec2 uvMin, uvMax;  // from the top left
    };

    static const Glyph& Find(const Font& font, char32_t letter);
    static const TexturePtr& Sheet();
};

}  // namespace engine
