/*
 * Prints each line whose level is high enough, then passes every line to the listeners in the
 * order they were made.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

LogLevel printedLevel = LogLevel::Info;
// These point into the LogListener objects, which works because those cannot be copied and remove
// themselves when destroyed.
std::vector<const LogListener::Callback*> listeners;

}  // namespace

void WriteLog(LogLevel level, const std::string& text) {
    // Indexed by LogLevel, so the order must match.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", ""};
    if (level >= printedLevel) {
        std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], text.c_str());
    }
    for (const auto* listener : listeners) (*listener)(level, text);
}

void LogFailedHandler(const std::exception& error) {
    LogError("an event's handler: {}", error.what());
}

void SetPrintedLogLevel(LogLevel level) { printedLevel = level; }

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
    listeners.push_back(&this->callback);
}

LogListener::~LogListener() { std::erase(listeners, &callback); }

}  // namespace engine
