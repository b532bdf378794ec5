// The game in a real window on a virtual X screen, played from outside as a person would: keys
// go in through xdotool and pictures come back through xwd, the same tools anyone can run by hand.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "window/screen_picture.h"

namespace window {

using Seconds = std::chrono::duration<float>;

// A program started by the test, ended when it goes out of scope.
class Process {
public:
    // `environment` adds to the test's own, as NAME=VALUE. With `readFrom` set the child's
    // descriptor of that number is the writing end of a pipe that ReadLine reads.
    Process(const std::vector<std::string>& arguments,
            const std::vector<std::string>& environment = {}, int readFrom = -1);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool IsRunning();
    // Empty once the child has closed its end or the wait is over.
    std::string ReadLine(Seconds longest);

private:
    pid_t id = -1;
    int pipe = -1;
};

// Runs a tool to its end and returns what it wrote; throws when it fails.
std::string Output(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment);

// An X screen of its own, on the first free display.
class VirtualScreen {
public:
    VirtualScreen(int width, int height);
    const std::string& Display() const { return display; }

private:
    Process server;
    std::string display;
};

// The game's window on that screen.
class GameWindow {
public:
    // `environment` adds to the game's own, as NAME=VALUE.
    GameWindow(const VirtualScreen& screen, const std::string& game,
               const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment = {});

    bool IsRunning() { return game.IsRunning(); }
    Picture Capture() const;

    // Key names as xdotool knows them: "Return", "Right", "z".
    void KeyDown(const std::string& key) const;
    void KeyUp(const std::string& key) const;
    // Held for about as long as a person's finger stays on it.
    void Tap(const std::string& key) const;

    // The mouse's left button, in pixels of the window from its top-left corner. A game told by
    // SDL_MOUSE_TOUCH_EVENTS=1 to take the mouse for a finger feels one finger on its screen.
    void PressAt(Point place) const;
    void MoveTo(Point place) const;
    void Release() const;
    void Touch(Point place) const;

private:
    std::string Tool(std::vector<std::string> arguments) const;

    std::vector<std::string> environment;
    Process game;
    std::string id;
};

}  // namespace window
