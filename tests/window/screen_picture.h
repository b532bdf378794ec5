// What the window shows, read back from the X screen, and what a person's eye finds in it: the
// marked player, and how the grass under him slid between two pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace window {

struct Point {
    float x = 0;
    float y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Colour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

// A part of the window, in fractions of its width and height from the top-left corner.
struct Area {
    float left, top, right, bottom;
};

// Pixels in rows from the top-left corner, as on the screen.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height) : width(width), height(height), pixels(width * height) {}

    // A window dump in the X window dump format, as xwd writes it; throws on anything else.
    static Picture FromWindowDump(std::string_view bytes);

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }
    Colour At(int x, int y) const { return pixels[y * width + x]; }
    Colour& At(int x, int y) { return pixels[y * width + x]; }

    // The share of pixels that look like grass.
    float GrassShare() const;
    // A portable pixmap, for a person to look at when a check fails.
    void SavePortablePixmap(const std::string& path) const;

private:
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;
};

// The home side's marker: a lime triangle over the head, a ring and an arrow on the grass.
struct Marker {
    Point centre;  // of the ring, where the player stands: his facing and his height don't move it
    int pixels = 0;  // of lime, out of the display's panels
};

// None when there is no ring on screen, or so much lime that it must be a menu's button. The lime
// in `overlays` (the display's panels) is not looked at, and a word of a line of lime letters, such
// as the one that tells which goal to attack, is no ring.
std::optional<Marker> FindHomeMarker(const Picture& picture, const std::vector<Area>& overlays);

// How far the grass near `around` moved from `before` to `after`, in pixels: the camera's own
// motion there, which a player's motion on the pitch is measured against. None when too little of
// the grass there can be matched.
// `overlays` are the display's own panels, which stand still on the screen.
std::optional<Point> GrassShift(const Picture& before, const Picture& after, Point around,
                                const std::vector<Area>& overlays);

// On the radar at `area`, where a person's home side has its dots ringed in lime: -1 when nearly
// all of them stand in the left half, as at a kick-off when the side keeps the goal on the left, 1
// for the right half, 0 while they are spread over both.
int HomeEndOnRadar(const Picture& picture, Area area);

// Whether a line of lime letters shows in `area`, such as the one that tells a person's side which
// goal it attacks; a marker or a lime stripe in it is none.
bool ShowsLimeLetters(const Picture& picture, Area area);

// The home side's end as HomeEndOnRadar reads it, but only at a kick-off: while the line that
// tells the side which goal it attacks shows somewhere in `attackLine`, from the kick-off until a
// few seconds after it, each side still stands in its own half. 0 at any other time, since in open
// play a side pushed up into one half says nothing of the ends.
int HomeEndAtKickOff(const Picture& picture, Area radar, Area attackLine);

}  // namespace window
