// The size of the picture and how finely it is drawn.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

// In pixels. Without a window the screen keeps a nominal size, so layouts and projections work.
class Screen {
public:
    static constexpr int kNominalWidth = 1280;
    static constexpr int kNominalHeight = 720;

    static int Width() { return width; }
    static int Height() { return height; }
    static Vec2 Size() { return Vec2(width, height); }
    static float Aspect() { return float(width) / float(height); }
    // Called by the window; without one, tests may call it to try a layout.
    static void Resize(int newWidth, int newHeight);

private:
    static inline int width = kNominalWidth;
    static inline int height = kNominalHeight;
};

struct QualityLevel {
    std::string_view name;
    int shadowMapSize;  // 0: blob shadows only
    int samples;        // a pixel; 1: no multisampling
};

class Quality {
public:
    static constexpr int kLevelCount = 3;

    static int Level() { return level; }
    // Kept within the levels there are.
    static void SetLevel(int newLevel);
    static std::string_view Name(int ofLevel);
    static const QualityLevel& Current();

private:
    static inline int level = kLevelCount - 1;
};

}  // namespace engine
