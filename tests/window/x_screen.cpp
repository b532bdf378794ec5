/*
 * Runs the game on an X server of its own and plays it as a person would, through xdotool for keys
 * and pointer and xwd for pictures. VirtualScreen starts the server and learns its display number
 * through a pipe; GameWindow then starts the game with that number in DISPLAY and waits for its
 * window. Long-lived programs are held by Process, which ends them in its destructor, while Output
 * runs a short tool to its end and returns what it printed. Both go through Spawn, and failures to
 * start come out as std::runtime_error.
 */
#include "window/x_screen.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <stdexcept>
#include <thread>

// POSIX leaves the declaration of this variable to the program that uses it.
extern char** environ;

namespace window {
namespace {

using Clock = std::chrono::steady_clock;

// The first descriptor after standard input, output and error, so the number stays apart from
// anything the server prints.
constexpr int kDisplayNumberDescriptor = 3;
constexpr Seconds kLongestServerStart{20};
constexpr Seconds kLongestWindowOpening{60};
constexpr Seconds kWindowLookInterval{0.25f};
constexpr Seconds kLongestEnd{5};
constexpr Seconds kEndLookInterval{0.05f};
// A person's quick tap lasts some frames; a press and release within one frame could be lost.
constexpr Seconds kTapHeld{0.1f};
constexpr const char* kWindowTitle = "Vantor Football";

// The result points into `texts`, which must outlive it and stay unchanged; the null at the end is
// how posix_spawnp finds where the list stops.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> WithOurEnvironment(const std::vector<std::string>& added) {
    std::vector<std::string> all;
    for (char** entry = environ; *entry; ++entry) all.emplace_back(*entry);
    all.insert(all.end(), added.begin(), added.end());
    return all;
}

// Starts the program with `fileActions` applied; throws when it cannot.
pid_t Spawn(std::vector<std::string> arguments, const std::vector<std::string>& environment,
            const posix_spawn_file_actions_t* fileActions) {
    std::vector<std::string> variables = WithOurEnvironment(environment);
    pid_t id = -1;
    // The error comes back as the return value, not through errno. The program is looked up in
    // PATH when its name has no slash.
    const int failure = posix_spawnp(&id, arguments.front().c_str(), fileActions, nullptr,
                                     Pointers(arguments).data(), Pointers(variables).data());
    if (failure != 0) {
        throw std::runtime_error("cannot start " + arguments.front() +
                                 "; is it installed (packages.txt lists it)?");
    }
    return id;
}

// The child's exit code, or -1 when it was ended by a signal or never ran.
int WaitFor(pid_t id) {
    int status = 0;
    if (waitpid(id, &status, 0) != id) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

Process::Process(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, int readFrom) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int ends[2] = {-1, -1};
    if (readFrom >= 0) {
        // Close-on-exec keeps both ends out of the child; the copy made by dup2 below doesn't
        // carry the flag, so the child is left with just `readFrom`.
        if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");
        posix_spawn_file_actions_adddup2(&actions, ends[1], readFrom);
    }
    try {
        id = Spawn(arguments, environment, &actions);
    } catch (...) {
        posix_spawn_file_actions_destroy(&actions);
        if (readFrom >= 0) {
            close(ends[0]);
            close(ends[1]);
        }
        throw;
    }
    posix_spawn_file_actions_destroy(&actions);
    if (readFrom >= 0) {
        // With our copy of the writing end still open, reading would never see the end of the pipe
        // after the child exits, and ReadLine would sit out its whole time limit.
        close(ends[1]);
        pipe = ends[0];
    }
}

// Asks politely first, looks for the end every 0.05 s for up to 5 s, then kills. Each path that
// signals the child also waits for it, so no zombie is left.
Process::~Process() {
    if (pipe >= 0) close(pipe);
    if (id <= 0) return;
    kill(id, SIGTERM);
    for (auto end = Clock::now() + kLongestEnd; Clock::now() < end;) {
        if (waitpid(id, nullptr, WNOHANG) == id) return;
        std::this_thread::sleep_for(kEndLookInterval);
    }
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
}

bool Process::IsRunning() {
    if (id <= 0) return false;
    if (waitpid(id, nullptr, WNOHANG) != id) return true;
    // The wait above has collected the child, so its number may go to another process; clearing it
    // keeps the destructor from signalling a stranger.
    id = -1;
    return false;
}

// Returns what came before the newline, the end of the pipe or the time limit, so a line cut short
// looks like a whole one and an empty one can mean any of these. Without a pipe it returns at
// once.
std::string Process::ReadLine(Seconds longest) {
    std::string line;
    const auto end = Clock::now() + longest;
    while (pipe >= 0 && Clock::now() < end) {
        pollfd waiting{.fd = pipe, .events = POLLIN, .revents = 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) break;
        char letter;
        // One byte at a time, so that nothing after the newline is taken from the pipe.
        if (read(pipe, &letter, 1) != 1 || letter == '\n') break;
        line += letter;
    }
    return line;
}

std::string Output(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& environment) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t id = -1;
    try {
        id = Spawn(arguments, environment, &actions);
    } catch (...) {
        posix_spawn_file_actions_destroy(&actions);
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);

    std::string output;
    char buffer[1 << 16];
    // Reads to the end before waiting for the child: a picture is larger than a pipe holds, and a
    // child blocked on a full pipe would never exit. Appending by count keeps the zero bytes of
    // binary output.
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) output.append(buffer, got);
    close(ends[0]);
    if (WaitFor(id) != 0) throw std::runtime_error(arguments.front() + " failed");
    return output;
}

VirtualScreen::VirtualScreen(int width, int height)
    : server({"Xvfb", "-displayfd", std::to_string(kDisplayNumberDescriptor), "-screen", "0",
              std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
             {}, kDisplayNumberDescriptor) {
    // Given -displayfd, the server picks a free display itself and writes its number once it is
    // ready, so this line also serves as the wait for its start. A reply of 99 makes the display
    // ":99".
    const std::string number = server.ReadLine(kLongestServerStart);
    if (number.empty()) throw std::runtime_error("the virtual X screen did not start");
    display = ":" + number;
}

GameWindow::GameWindow(const VirtualScreen& screen, const std::string& program,
                       const std::vector<std::string>& arguments,
                       const std::vector<std::string>& gameEnvironment)
    : environment({"DISPLAY=" + screen.Display(), "ALSOFT_DRIVERS=null"}),
      game(Joined({program}, arguments), Joined(environment, gameEnvironment)) {
    for (auto end = Clock::now() + kLongestWindowOpening; id.empty() && Clock::now() < end;) {
        if (!game.IsRunning()) throw std::runtime_error("the game ended before its window opened");
        try {
            // xdotool exits with a failure when no window matches, which Output turns into the
            // exception caught below.
            const std::string found = Tool({"search", "--onlyvisible", "--name", kWindowTitle});
            // The search prints one window per line; the first is taken.
            id = found.substr(0, found.find('\n'));
        } catch (const std::runtime_error&) {
            std::this_thread::sleep_for(kWindowLookInterval);  // not open yet
        }
    }
    if (id.empty()) throw std::runtime_error("the game's window never opened");
    // There is no window manager to give it the keyboard.
    Tool({"windowfocus", id});
}

Picture GameWindow::Capture() const {
    return Picture::FromWindowDump(Output({"xwd", "-silent", "-id", id}, environment));
}

void GameWindow::KeyDown(const std::string& key) const { Tool({"keydown", key}); }

void GameWindow::KeyUp(const std::string& key) const { Tool({"keyup", key}); }

void GameWindow::Tap(const std::string& key) const {
    KeyDown(key);
    std::this_thread::sleep_for(kTapHeld);
    KeyUp(key);
}

// The button goes down wherever the pointer is, so the move comes first. It stays down until
// Release, so calls to MoveTo in between make a drag.
void GameWindow::PressAt(Point place) const {
    MoveTo(place);
    Tool({"mousedown", "1"});
}

void GameWindow::MoveTo(Point place) const {
    // The place is in pixels from the window's own top-left corner, rounded to whole ones: 12.5
    // becomes 13.
    Tool({"mousemove", "--window", id, std::to_string(std::lround(place.x)),
          std::to_string(std::lround(place.y))});
}

void GameWindow::Release() const { Tool({"mouseup", "1"}); }

void GameWindow::Touch(Point place) const {
    PressAt(place);
    std::this_thread::sleep_for(kTapHeld);
    Release();
}

std::string GameWindow::Tool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    return Output(arguments, environment);
}

}  // namespace window
