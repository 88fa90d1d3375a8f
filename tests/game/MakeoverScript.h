#pragma once
// One whole makeover as a script for velmora-replay's format: the title and the whole story without a touch, the
// village, then every level by its own play-through (the spa's sixteen treatments, the makeup table, the nail
// salon's decorations and photo, the wardrobe, the studio) to the photo saved last. The levels' scripts stay the one
// source of their touches: this only cuts them at their marks and chains them, with a `mark level NAME` before each
// level and `mark level end` after the last. A script that no longer cuts as it should throws std::runtime_error.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace makeover {

// A script of tests/FOLDER.
inline std::string script(const std::string& folder, const std::string& name) {
    std::filesystem::path file = std::filesystem::path(VELMORA_SOURCE_DIR) / "tests" / folder / name;
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in || text.str().empty()) throw std::runtime_error("cannot read the script " + file.string());
    return text.str();
}

// The script from the line FROM (included; the start when FROM is empty) up to the line UNTIL (left out), or to its
// end when UNTIL is empty.
inline std::string cut(const std::string& text, const std::string& from, const std::string& until = {}) {
    std::string lines = '\n' + text;
    size_t start = from.empty() ? 1 : lines.find('\n' + from + '\n');
    if (start == std::string::npos) throw std::runtime_error("no line \"" + from + "\" to cut at");
    start += from.empty() ? 0 : 1;
    size_t end = until.empty() ? lines.size() : lines.find('\n' + until + '\n', start - 1);
    if (end == std::string::npos) throw std::runtime_error("no line \"" + until + "\" to cut at");
    return lines.substr(start, end + (until.empty() ? 0 : 1) - start);
}

// The commands of a script, its comment lines dropped.
inline std::string commands(const std::string& text) {
    std::string kept;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') kept += line + '\n';
    return kept;
}

// The title, the whole story as it plays by itself, and the village settled at its foot; then the spa's visit with
// its own opening (which skips the story) taken off.
inline std::string titleStoryAndSpa() {
    std::string opening = commands(script("dressup", "to_the_board.replay"));
    std::string spa = commands(script("spa", "in_order.replay"));
    if (spa.compare(0, opening.size(), opening) != 0)
        throw std::runtime_error("the spa's visit no longer opens as to_the_board does");
    return cut(script("menus", "whole_trip.replay"), "", "mark board") + "mark board\nwait 4\nmark level spa\n" +
           spa.substr(std::min(opening.size(), spa.size()));
}

inline std::string wholeMakeover() {
    return "mark level title\n" + titleStoryAndSpa() +  //
           "mark level makeup\n" + cut(script("makeup", "play_through.replay"), "mark house 2", "mark second visit") +
           "mark level nails\n" + cut(script("nails", "playthrough.replay"), "mark house 3") + "mark level wardrobe\n" +
           cut(script("dressup", "wardrobe_visit.replay"), "mark house 4", "mark second visit") +
           "mark level studio\n" + script("photo", "studio_visit.replay") + "mark level end\n";
}

}  // namespace makeover
