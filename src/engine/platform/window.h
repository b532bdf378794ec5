// The window and its GL ES 3.0 context. There is at most one; without it nothing is drawn.
#pragma once

#include <string>

#include "engine/render/fwd.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"

namespace engine {

struct WindowSettings {
    std::string title;
    int width = Screen::kNominalWidth;
    int height = Screen::kNominalHeight;
    bool offscreen = false;  // needs no display
};

class Window {
public:
    // Replaces the one that is open. Throws, with one clear line, without a display or GL ES 3.0.
    static void Open(const WindowSettings& settings);
    static void Close();
    static bool IsOpen();

    // Draws the scenes as they stand and shows the picture.
    static void Present();
    // Draws the scenes as they stand and returns the picture. If no window is open, this opens one
    // off screen, at the size of the Screen; particles and trails exist only from then on.
    static Image Capture();

    static void SetVSync(bool on);
    static void SetFullscreen(bool on);
    // The drawable size in pixels; ignored off screen, where the Screen's size holds.
    static void SetResolution(int width, int height, bool fullscreen);
    static void ShowCursor(bool shown);
    // Its hot spot is the top left corner. Null gives the system's own.
    static void SetCursor(const TexturePtr& picture);
};

// All that a test or a tool needs in order to look at its work.
inline void SavePicture(const std::string& path) { Window::Capture().SavePng(path); }

}  // namespace engine
