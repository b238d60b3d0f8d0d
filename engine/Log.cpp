/*
 * Sends each line either to an installed sink or to stderr and an optional file, with one mutex
 * guarding the shared settings.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {
namespace {
std::mutex logMutex;
LogSink sink;
std::FILE* logFile = nullptr;
bool quiet = false;
}  // namespace

void log(std::string_view line) {
    std::lock_guard lock(logMutex);
    if (sink) {
        // Runs with the mutex held, so a sink must not call log() or the setters itself.
        sink(line);
        return;
    }
    if (!quiet) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (logFile) {
        std::fprintf(logFile, "%.*s\n", static_cast<int>(line.size()), line.data());
        // Flushed per line, so the last lines survive a crash.
        std::fflush(logFile);
    }
}

void setLogFile(const std::string& path) {
    std::lock_guard lock(logMutex);
    if (logFile) std::fclose(logFile);
    logFile = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

LogSink setLogSink(LogSink next) {
    std::lock_guard lock(logMutex);
    LogSink previous = std::move(sink);
    sink = std::move(next);
    return previous;
}

void setLogQuiet(bool q) {
    std::lock_guard lock(logMutex);
    quiet = q;
}

}  // namespace eng
