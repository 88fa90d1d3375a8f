/*
 * Sends every line through one replaceable sink. The printf-style calls format in vlog(), which
 * passes the text to logLine(), where line breaks are flattened before the sink sees it; failed
 * checks take the same road from logLine() on.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace velmora {

namespace {

void defaultSink(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

LogSink& sink() {
    static LogSink s = defaultSink;
    return s;
}

void vlog(LogLevel level, const char* format, va_list args) {
    char small[512];
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(again, args);
    // The analyser cannot see that every caller has started `args`.
    int n = std::vsnprintf(small, sizeof small, format, args);  // NOLINT(clang-analyzer-valist.Uninitialized)
    // n is the full length without the terminator: 511 fits in small, 512 goes to the heap. A
    // negative n is a formatting error, and the line is dropped.
    if (n < 0 || static_cast<size_t>(n) < sizeof small) {
        va_end(again);
        if (n >= 0) logLine(level, std::string_view(small, static_cast<size_t>(n)));
        return;
    }
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), format, again);
    va_end(again);
    big.resize(static_cast<size_t>(n));
    logLine(level, big);
}

}  // namespace

LogSink setLogSink(LogSink s) {
    LogSink old = std::move(sink());
    sink() = s ? std::move(s) : LogSink(defaultSink);
    return old;
}

void logLine(LogLevel level, std::string_view line) {
    // One event a line: a line break inside a message would split it in a trace.
    if (line.find('\n') == std::string_view::npos) {
        // The view may point into vlog()'s stack buffer, so a sink that keeps the text must copy
        // it.
        sink()(level, line);
        return;
    }
    std::string flat(line);
    for (char& c : flat)
        if (c == '\n' || c == '\r') c = ' ';
    sink()(level, flat);
}

void logDebug(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vlog(LogLevel::Debug, format, args);
    va_end(args);
}

void logInfo(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vlog(LogLevel::Info, format, args);
    va_end(args);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vlog(LogLevel::Error, format, args);
    va_end(args);
}

void reportFailedCheck(std::string_view message) {
    std::string line = "assertion failed: ";
    line += message;
    logLine(LogLevel::Error, line);
}

}  // namespace velmora
