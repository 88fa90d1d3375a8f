#include "tools/replay/Trace.h"

#include <cinttypes>
#include <cstdio>
#include <string>

namespace replay {

void Trace::write(std::string_view kind, std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    // Whole milliseconds from the frame count, rounded half up, so no float creeps into the times.
    uint64_t millis = (frame_ * 1000 * 2 + kFramesPerSecond) / (2 * kFramesPerSecond);
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%" PRIu64 ".%03" PRIu64, millis / 1000, millis % 1000);

    std::string line;
    line.reserve(text.size() + kind.size() + 16);
    line.append(seconds).append(" ").append(kind).append(" ");
    for (char c : text) line.push_back(c == '\n' || c == '\r' ? ' ' : c);
    line.push_back('\n');
    out_ << line << std::flush;
    if (kind == "error") ++errors_;
}

}  // namespace replay
