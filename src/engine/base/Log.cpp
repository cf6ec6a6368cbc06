/*
 * Counts errors, prints lines that reach the print level to standard error, then raises the event
 * unless a notification is already running.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace Log {
namespace {
Level printLevel = Level::Info;
int errorCount = 0;
bool isNotifying = false;
}  // namespace

Event<Level, const std::string&> OnLine;

void Write(Level level, const std::string& line) {
    // Counted before the level filter, so an error that is not printed still counts.
    if (level == Level::Error) ++errorCount;
    if (level >= printLevel) {
        const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
    }
    // What a subscriber logs is not fed back to it.
    if (std::exchange(isNotifying, true)) return;
    OnLine.Raise(level, line);
    isNotifying = false;
}

void SetPrintLevel(Level level) { printLevel = level; }

int ErrorCount() { return errorCount; }

}  // namespace Log
