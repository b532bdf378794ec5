// The pads that come and go, for the input service's own use.
#pragma once

#include <array>
#include <cstdint>

#include "engine/input/device_feed.h"
#include "engine/input/input.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// A fixed row of slots. A pad that is plugged in takes the first free one, so a pad that comes
// back is the device it was before.
class Gamepads {
public:
    struct Slot {
        DeviceFeed feed;
        _SDL_GameController* controller = nullptr;  // null while the slot is free
        int32_t instanceId = -1;
        Vec2 stick{0};
    };

    std::array<Slot, 8> slots;

    // Takes the event if it is about a pad.
    void Take(const SDL_Event& event);
    // A stick's two axes arrive as separate events, so they are read once all are in.
    void FeedSticks();
    void Rumble(const InputDevice& device, Haptic effect);
    // Forgets what is held, and takes the pads that are plugged in now.
    void Reset();

private:
    void Plug(int joystickIndex);
    static void Unplug(Slot& slot);
    Slot* Find(int32_t instanceId);
};

}  // namespace engine
