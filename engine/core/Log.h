#pragma once
// The engine's log and assertion report, behind a sink that a host or a test replaces. Errors name what failed
// (usually a file); a failed assertion is logged as an error and the program goes on.

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

enum class LogLevel { Debug, Info, Error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

// Replaces the sink (an empty function restores the default, which writes to standard error). Returns the old one.
LogSink setLogSink(LogSink sink);

// printf-style lines; a trailing line break is not needed.
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(LogLevel level, std::string_view line);

// The assertion report: logs "assertion failed: <message>" as an error; the program goes on.
void reportFailedCheck(std::string_view message);
// Reports through the assertion report when `condition` is false, and returns it.
inline bool check(bool condition, std::string_view message) {
    if (!condition) reportFailedCheck(message);
    return condition;
}

}  // namespace velmora
