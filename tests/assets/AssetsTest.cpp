// The baked assets against what the game asks for: every file the game can ask for is in assets/, and assets/ holds
// nothing else. What the game asks for is heard from the game itself: every name that `Files::read` is given while
// the test and bench scripts play (each in a process of its own), and the files that those name in turn (particle
// textures, atlas pages). No script taps every item of every level, so a heard name with a number in it stands for
// its whole series ("NailView_glow7.png" for every "NailView_glow<n>.png"), as does a name the game's source formats
// with "%d"; a series may have no gaps. A baked file that nothing heard, no series and no name written in the game's
// source accounts for is stray.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Classes/makeup/MakeupLayout.h"
#include "Classes/nails/NailViewLayout.h"
#include "Classes/shell/Host.h"
#include "engine/core/Plist.h"
#include "engine/platform/Files.h"
#include "engine/skeleton/SkeletonFiles.h"
#include "tools/replay/Options.h"
#include "tools/replay/Replay.h"

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

const fs::path kSource = VELMORA_SOURCE_DIR;
// The project's assets, or those VELMORA_ASSETS names.
const fs::path kAssets =
    std::getenv("VELMORA_ASSETS") != nullptr ? fs::path(std::getenv("VELMORA_ASSETS")) : kSource / "assets";

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A script to play on its own: a visit that opens at a house (its first command "mark house N") is played from the
// title to the board first, as its own test does; one with blanks for its test to fill in is left to that test.
struct Playable {
    std::string name;
    std::string text;
};

// The nail salon chooses an item's pictures only when it is tapped, and no script taps them all: this walk does,
// from the salon's own tables. It opens as the salon's play-through does, taps every item of the hand view's
// categories, goes into finger 2's view as the play-through does, and there taps every item of every category on
// every page of the main panel (a category that is not on a page is not there to open).
std::string everyNailItem() {
    using namespace velmora::nails;
    const std::string playThrough = readText(kSource / "tests/nails/playthrough.replay");
    const size_t toFinger = playThrough.find("mark finger 2\n");
    const size_t inFinger = playThrough.find("shot SHOTS/finger-view.png\n");
    if (toFinger == std::string::npos || inFinger == std::string::npos) return {};

    auto at = [](velmora::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    auto walk = [&at](int category) {
        const CategoryRow& row = kCategories[static_cast<size_t>(category)];
        std::string text = "tap " + at(row.mainThumbAt) + "\nwait 0.6\n";
        for (int item = 1; item <= row.items; ++item) {
            if (item > 1 && (item - 1) % row.perPage == 0) text += "tap " + at(kSubNextAt) + "\nwait 0.5\n";
            text += "tap " + at(itemSlot(category, item)) + "\nwait 0.6\n";
        }
        return text;
    };
    std::string text = playThrough.substr(0, toFinger);
    for (int category = kBackground; category <= kRing; ++category) text += walk(category);
    text += playThrough.substr(toFinger, inFinger - toFinger);
    for (int page = 1; page <= kMainPages; ++page) {
        if (page > 1) text += "tap " + at(kMainNextAt) + "\nwait 0.5\n";
        for (int category = kColour; category <= kLastCategory; ++category) text += walk(category);
    }
    return text;
}

// The makeup table too chooses an item's pictures only when it is tapped. These walks play its play-through up to
// where it takes up the eye lenses, the blush palette and the earrings, tap that tool as it does, and then every
// item on every page of the side panel, from the panel's own tables; from the earrings they go on to the necklaces,
// the next page of tools, the hair and the head pieces.
std::vector<std::pair<std::string, std::string>> everyMakeupItem() {
    using namespace velmora::makeup;
    const std::string playThrough = readText(kSource / "tests/makeup/play_through.replay");
    auto at = [](velmora::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    // The tap that takes up the tool, the first line after its mark; empty when the script no longer has it.
    auto toolTap = [&](const std::string& tool) -> std::string {
        const size_t mark = playThrough.find("mark " + tool + "\n");
        if (mark == std::string::npos) return {};
        const size_t from = playThrough.find('\n', mark) + 1, to = playThrough.find('\n', from);
        const std::string line = playThrough.substr(from, to - from);
        return line.rfind("tap ", 0) == 0 ? line + "\nwait 1.2\n" : std::string();
    };
    auto upTo = [&](const std::string& tool) { return playThrough.substr(0, playThrough.find("mark " + tool + "\n")); };
    auto pages = [&at](const Book& book, std::span<const velmora::Vec2> row, int firstItem) {
        std::string text;
        for (int page = 0; page < book.pageCount; ++page) {
            if (page > 0) text += "tap " + at(kDownAt) + "\nwait 0.7\n";
            for (int item = book.pages[page].first; item <= book.pages[page].last; ++item)
                text += "tap " + at(row[static_cast<size_t>(item - firstItem) % row.size()]) + "\nwait 1\n";
        }
        return text;
    };
    std::string lenses = toolTap("eye lens"), blush = toolTap("blush"), earrings = toolTap("earrings"),
                necklaces = toolTap("necklace"), hair = toolTap("hair"), headPieces = toolTap("head piece");
    const size_t toHair = playThrough.find("mark hair\n");
    if (lenses.empty() || blush.empty() || earrings.empty() || necklaces.empty() || hair.empty() ||
        headPieces.empty() || toHair == std::string::npos)
        return {};
    // The necklace section ends with the tap that turns the bottom panel to the hair and head pieces.
    const size_t nextPage = playThrough.rfind("tap ", toHair);
    if (nextPage == std::string::npos || nextPage < playThrough.find("mark necklace\n")) return {};
    const std::string toolsNext =
        playThrough.substr(nextPage, playThrough.find('\n', nextPage) - nextPage) + "\nwait 0.8\n";
    return {
        {"every eye lens of the makeup table", upTo("eye lens") + lenses + pages(kLensBook, kLensRow, 0)},
        {"every blush of the makeup table", upTo("blush") + blush + pages(kBlushBook, kColourRow, 1)},
        {"every jewel, hair and head piece of the makeup table",
         upTo("earrings") + earrings + pages(kEarringBook, kPairRow, 0) + necklaces +
             pages(kNecklaceBook, kNecklaceRow, 0) + toolsNext + hair + pages(kHairBook, kPairRow, 0) + headPieces +
             pages(kHeadPieceBook, kHeadPieceRow, 0)},
    };
}

std::vector<Playable> playableScripts() {
    const std::string toTheBoard = readText(kSource / "tests/dressup/to_the_board.replay");
    std::vector<fs::path> scripts;
    for (const fs::path& root : {kSource / "tests", kSource / "bench"})
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.path().extension() == ".replay") scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());

    std::vector<Playable> playable;
    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(scripts.size() + 4);
    for (const fs::path& script : scripts) texts.emplace_back(fs::relative(script, kSource).string(), readText(script));
    texts.emplace_back("every item of the nail salon", everyNailItem());
    for (auto& walk : everyMakeupItem()) texts.push_back(std::move(walk));
    for (const auto& [name, text] : texts) {
        std::string played, first;
        bool blanks = false;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line[0] == '#') continue;
            if (first.empty()) first = line;
            // Shots cost drawing and say nothing of what is read.
            if (line.rfind("shot ", 0) == 0) continue;
            if (std::regex_search(line, std::regex("^(tap|down|move|glide|mark house) .*\\b[A-Z]{1,5}\\b")))
                blanks = true;
            played += line + '\n';
        }
        if (blanks) continue;
        if (std::regex_match(first, std::regex("mark house [0-9]+"))) played = toTheBoard + played;
        playable.push_back({name, played});
    }
    return playable;
}

// Plays a script in a child process that hears every read; the names read, one a line, land in `heard`.
pid_t playHearing(const std::string& scriptFile, const std::string& heard) {
    pid_t child = fork();
    if (child != 0) return child;
    int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, 1);
    ::dup2(quiet, 2);
    std::FILE* out = std::fopen(heard.c_str(), "w");
    if (out == nullptr) _exit(3);
    // A line at a time, so that a run that crashes still tells what it read up to then.
    std::setvbuf(out, nullptr, _IOLBF, 0);
    velmora::setReadListener(
        [out](std::string_view name) { std::fprintf(out, "%.*s\n", static_cast<int>(name.size()), name.data()); });
    replay::Options options;
    options.assets = kAssets.string();
    options.script = scriptFile;
    velmora::Game game = velmora::makeGame();
    int status = replay::runReplay(options, game);
    std::fclose(out);
    _exit(status);
}

// The names a process heard: bare names only, the game's own writable files being full paths.
void addHeard(const std::string& heard, Names& into) {
    std::istringstream lines(readText(heard));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '/') into.insert(line);
}

// The files that asked-for files name: a particle's texture, an atlas's pages.
void addReferenced(Names& names) {
    velmora::setFiles(std::make_unique<velmora::Files>(kAssets.string(), ::testing::TempDir()));
    Names more;
    for (const std::string& name : names) {
        if (name.ends_with(".plist")) {
            std::string texture = velmora::readPlist(name)["textureFileName"].string();
            if (!texture.empty()) more.insert(texture);
        } else if (name.ends_with(".atlas")) {
            if (auto atlas = velmora::skeleton::loadAtlas(name))
                for (const auto& page : atlas->pages) more.insert(page.picture);
        }
    }
    names.insert(more.begin(), more.end());
}

bool isAssetName(const std::string& name) {
    static const std::regex kinds(".+\\.(png|mp3|plist|json|atlas|ttf|otf)");
    return std::regex_match(name, kinds);
}

// The string constants of the game's source (Classes/) that name a file, comments left out.
Names namesInSource() {
    Names found;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "Classes")) {
        std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::string text = readText(entry.path());
        for (size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, 2, "//") == 0) {
                i = text.find('\n', i);
                if (i == std::string::npos) break;
            } else if (text.compare(i, 2, "/*") == 0) {
                i = text.find("*/", i + 2);
                if (i == std::string::npos) break;
                ++i;
            } else if (text[i] == '\'') {
                // A character constant, so that '"' opens no string.
                while (++i < text.size() && text[i] != '\'') i += text[i] == '\\' ? 1 : 0;
            } else if (text[i] == '"') {
                std::string literal;
                while (++i < text.size() && text[i] != '"') {
                    if (text[i] == '\\') ++i;
                    if (i < text.size()) literal += text[i];
                }
                if (isAssetName(literal)) found.insert(literal);
            }
        }
    }
    return found;
}

// A series of files: one name with its numbers free, "Sparkle %d.mp3" or "Sparkle 3.mp3" both giving "Sparkle <n>.mp3".
struct Series {
    std::string shown;
    int numbers = 0;
};

Series seriesOf(const std::string& name) {
    static const std::regex number("%d|[0-9]+");
    Series s;
    s.shown = std::regex_replace(name, number, "<n>");
    for (size_t at = s.shown.find("<n>"); at != std::string::npos; at = s.shown.find("<n>", at + 1)) ++s.numbers;
    return s;
}

std::regex patternOf(const Series& s) {
    static const std::regex special("[.^$|()\\[\\]{}*+?\\\\]");
    std::string escaped = std::regex_replace(s.shown, special, "\\$&");
    return std::regex(std::regex_replace(escaped, std::regex("<n>"), "([0-9]+)"));
}

// What the game was heard to ask for.
struct Heard {
    int played = 0;
    std::vector<std::string> failedRuns;
    Names asked;      // heard, or named by a file that was
    Names accounted;  // those and the names in the game's source
    std::map<std::string, Series> series;
};

Heard hearTheGame() {
    Heard heard;
    fs::path dir = fs::path(::testing::TempDir()) / ("velmora-assets-" + std::to_string(getpid()));
    fs::create_directories(dir);
    struct Run {
        std::string script;
        std::string names;
        pid_t pid;
    };
    std::vector<Run> runs;
    // A few at a time: each is a whole game with a GL context of its own, beside the other tests.
    constexpr size_t kAtOnce = 6;
    size_t running = 0;
    auto reapOne = [&heard, &runs, &running] {
        int raw = 0;
        pid_t done = wait(&raw);
        if (done < 0) {
            running = 0;  // no child left to wait for
            return;
        }
        for (Run& run : runs) {
            if (run.pid != done) continue;
            // A run that ends in an error still tells what it read; its own test says what went wrong.
            if (!WIFEXITED(raw) || WEXITSTATUS(raw) > 1) heard.failedRuns.push_back(run.script);
            addHeard(run.names, heard.asked);
            run.pid = 0;
            --running;
        }
    };
    for (const Playable& p : playableScripts()) {
        if (running == kAtOnce) reapOne();
        std::string file = (dir / (std::to_string(runs.size()) + ".replay")).string();
        std::ofstream(file) << p.text;
        std::string names = (dir / (std::to_string(runs.size()) + ".read")).string();
        runs.push_back({p.name, names, playHearing(file, names)});
        ++running;
    }
    while (running > 0) reapOne();
    heard.played = static_cast<int>(runs.size());
    addReferenced(heard.asked);
    fs::remove_all(dir);

    Names named = namesInSource();
    heard.accounted = heard.asked;
    heard.accounted.insert(named.begin(), named.end());
    for (const std::string& name : heard.accounted) {
        Series s = seriesOf(name);
        if (s.numbers > 0) heard.series.emplace(s.shown, s);
    }
    return heard;
}

std::vector<std::string> baked() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kAssets)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The files of a series numbered one by one that are missing between its first number and its last. One whose
// numbers lie far apart ("NailView_panel1.png", "NailView_panel1111.png") is a handful of names, not a count.
std::vector<std::string> gapsIn(const Series& s, const std::vector<std::string>& names) {
    std::vector<std::string> gaps;
    if (s.numbers != 1) return gaps;
    std::regex pattern = patternOf(s);
    std::set<int> numbers;
    std::smatch m;
    for (const std::string& name : names)
        if (std::regex_match(name, m, pattern) && m[1].length() < 6) numbers.insert(std::stoi(m[1]));
    if (numbers.empty() || *numbers.rbegin() - *numbers.begin() > 2 * static_cast<int>(numbers.size())) return gaps;
    for (int n = *numbers.begin(); n < *numbers.rbegin(); ++n) {
        std::string name = std::regex_replace(s.shown, std::regex("<n>"), std::to_string(n));
        if (!numbers.contains(n) && !fs::exists(kAssets / name)) gaps.push_back(name);
    }
    return gaps;
}

std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += "\n  " + n;
    return text;
}

// One test, as the scripts take a while to play: the game played, nothing it asks for is missing, nothing is stray.
TEST(Assets, AreWhatTheGameAsksFor) {
    ASSERT_FALSE(everyNailItem().empty()) << "the salon's play-through no longer goes into finger 2's view";
    ASSERT_EQ(everyMakeupItem().size(), 3U) << "the makeup play-through no longer takes up the tools its walks need";
    const Heard heard = hearTheGame();
    // The walks reach the last item of every book.
    for (const char* last : {"M_EyeBallUsed10.png", "M_BlushUsed10.png", "M_EaringUsed12.png", "M_NecklaceUsed12.png",
                             "M_HairUsed10.png", "M_BowUsed10.png"})
        EXPECT_TRUE(heard.asked.contains(last)) << "no walk chose the item that shows " << last;
    EXPECT_GE(heard.played, 10) << "too few scripts to hear the game by";
    EXPECT_TRUE(heard.failedRuns.empty()) << "scripts that did not play:" << listed(heard.failedRuns);

    std::vector<std::string> missing;
    for (const std::string& name : heard.asked)
        if (!fs::is_regular_file(kAssets / name)) missing.push_back(name);
    std::vector<std::string> names = baked();
    names.insert(names.end(), heard.asked.begin(), heard.asked.end());
    for (const auto& [shown, s] : heard.series) {
        std::vector<std::string> gaps = gapsIn(s, names);
        missing.insert(missing.end(), gaps.begin(), gaps.end());
    }
    std::sort(missing.begin(), missing.end());
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    EXPECT_TRUE(missing.empty()) << missing.size() << " files the game asks for are not in assets/:" << listed(missing);

    std::vector<std::regex> patterns;
    for (const auto& [shown, s] : heard.series) patterns.push_back(patternOf(s));
    std::vector<std::string> stray;
    for (const std::string& name : baked()) {
        if (!fs::is_regular_file(kAssets / name)) {
            stray.push_back(name + " (not a file)");
        } else if (!heard.accounted.contains(name) &&
                   std::none_of(patterns.begin(), patterns.end(),
                                [&name](const std::regex& p) { return std::regex_match(name, p); })) {
            stray.push_back(name);
        }
    }
    EXPECT_TRUE(stray.empty()) << stray.size() << " files in assets/ that the game never asks for:" << listed(stray);
}

}  // namespace
