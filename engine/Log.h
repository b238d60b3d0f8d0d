#pragma once
// Developer-only diagnostic log. Lines go to stderr and, once a log file is opened, to that file;
// tests install a sink to read what was written. Nothing of it ever reaches the player.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Writes one line to the diagnostic log.
void log(std::string_view line);

// Opens (appends to) a log file beside stderr; an empty path closes it.
void setLogFile(const std::string& path);

// Replaces the sink for tests; a null function restores stderr + file. Returns the previous sink.
using LogSink = std::function<void(std::string_view)>;
LogSink setLogSink(LogSink sink);

// Silences stderr (benchmarks, headless replays); the file and any sink still receive lines.
void setLogQuiet(bool quiet);

}  // namespace eng
