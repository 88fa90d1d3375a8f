#pragma once
// Reading the replay player's trace: one line an event, "<time> <kind> <text>".

#include <sstream>
#include <string>
#include <vector>

namespace probe {

// The texts of the trace's lines of that kind, in order.
inline std::vector<std::string> linesOf(const std::string& trace, const std::string& kind) {
    std::vector<std::string> found;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        size_t space = line.find(' ');
        if (line.compare(space + 1, kind.size() + 1, kind + " ") == 0)
            found.push_back(line.substr(space + kind.size() + 2));
    }
    return found;
}

}  // namespace probe
