// The game killed at any moment, as a phone kills an app: every file it keeps is afterwards its old content or its
// new one, whole, and the next start reads them without a complaint. A visit that saves everything (settings at
// start-up and on the banner, the six painted faces, the studio's photo) is played from a folder of older files and
// killed with SIGKILL at seeded random moments: half of them at a moment of the visit's length, half right as the
// game's n-th write to its folder is seen, so that kills also land inside the few milliseconds a save takes.
// VELMORA_KILLS (default 6) and VELMORA_KILL_SEED give a longer run.

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <nlohmann/json.hpp>

#include <random>
#include <set>

#include "engine/render/Image.h"
#include "tests/hosts/probe/Programs.h"

#ifdef VELMORA_REPLAY

namespace {

using namespace probe;

using Folder = std::map<std::string, std::string>;  // file name -> its bytes

const char* const kKept[] = {"settings.json",
                             "Image_Save.png",
                             "Makeup_Photo_Lips.png",
                             "Makeup_Photo_Blush.png",
                             "Makeup_Photo_EyeLash.png",
                             "Makeup_Photo_EyeLiner.png",
                             "Makeup_Photo_EyeShadow.png",
                             "Makeup_Photo_EyeBrow.png"};

int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

Folder contents(const fs::path& dir) {
    Folder found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file()) found[entry.path().filename().string()] = readFile(entry.path());
    return found;
}

// The folder an earlier run left: its settings, with a skeleton journal for the start-up to clear, and pictures of a
// flat colour that the game never draws, so that old and new can be told apart byte for byte.
void writeOlderRun(const fs::path& dir) {
    fs::create_directories(dir);
    std::ofstream(dir / "settings.json") << R"({"1000": {"s": "Main.atlas"}, "1001": {"s": "View 2.atlas"},
        "SpineDataFlag_Main.atlas": {"b": true}, "SpineDataFlag_View 2.atlas": {"b": true},
        "SpineDataIndexNumber_Main.atlas": {"i": 1}, "SpineDataIndexNumber_View 2.atlas": {"i": 2},
        "SpineIndex": {"i": 3}, "SpineResetData": {"i": 1002}, "Scale_Ratio": {"f": 0.8}})";
    for (const char* name : kKept) {
        if (std::string_view(name) == "settings.json") continue;
        std::vector<uint8_t> teal(768 * 1024 * 4);
        for (size_t i = 0; i < teal.size(); i += 4) teal[i + 1] = teal[i + 2] = teal[i + 3] = 200;
        ASSERT_TRUE(velmora::Image(768, 1024, std::move(teal), false).savePng((dir / name).string(), true)) << name;
    }
}

// What is wrong with a settings file, or nothing: it must be one whole document of typed values, under keys that
// the old file or the finished run holds.
std::string settingsFault(const std::string& text, const std::set<std::string>& knownKeys) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return "not a whole settings document";
    for (auto& [key, entry] : doc.items()) {
        if (knownKeys.count(key) == 0) return "a key no run writes: " + key;
        if (!entry.is_object() || entry.size() != 1) return "a value that is not typed: " + key;
    }
    return {};
}

// Hears every write, new file and rename in some folders, each by the number it was added as.
class FolderWatch {
public:
    FolderWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~FolderWatch() {
        if (fd_ >= 0) close(fd_);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    bool ok() const { return fd_ >= 0; }
    void add(const fs::path& dir, int number) {
        int wd = inotify_add_watch(fd_, dir.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_CLOSE_WRITE);
        if (wd >= 0) numbers_[wd] = number;
    }
    // Waits up to `limit` for news; how many events each folder had.
    std::map<int, int> heard(std::chrono::milliseconds limit) {
        std::map<int, int> counts;
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(limit.count())) <= 0) return counts;
        alignas(inotify_event) char buffer[16384];
        for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                auto* event = reinterpret_cast<inotify_event*>(at);
                if (numbers_.count(event->wd)) ++counts[numbers_[event->wd]];
                at += sizeof(inotify_event) + event->len;
            }
        }
        return counts;
    }

private:
    int fd_;
    std::map<int, int> numbers_;
};

class KilledWhileSaving : public testing::Test {
protected:
    std::vector<std::string> replay(const fs::path& data, const std::string& script) const {
        return {VELMORA_REPLAY, "--assets",    std::string(VELMORA_SOURCE_DIR) + "/assets",
                "--data",       data.string(), script};
    }
    std::string visit() const { return (fs::path(VELMORA_HOSTS_SCRIPTS) / "saving_visit.replay").string(); }

    ScratchDir dir_{"killed"};
};

TEST_F(KilledWhileSaving, EveryFileIsOldOrNewAndTheNextStartReadsThem) {
    const int kills = fromEnvironment("VELMORA_KILLS", 6);
    const auto seed = static_cast<unsigned>(fromEnvironment("VELMORA_KILL_SEED", 20261229));
    writeOlderRun(dir_ / "old");
    Folder old = contents(dir_ / "old");
    std::ofstream(dir_ / "restart.replay") << "wait 2\n";

    // The whole visit, not killed: the new files, how long a visit takes on this machine, and how often it writes.
    fs::copy(dir_ / "old", dir_ / "whole");
    FolderWatch watch;
    ASSERT_TRUE(watch.ok());
    watch.add(dir_ / "whole", -1);
    auto started = std::chrono::steady_clock::now();
    Program wholeRun(replay(dir_ / "whole", visit()), environmentWith({}), dir_.path());
    ASSERT_TRUE(wholeRun.started());
    int writes = 0;
    while (!wholeRun.wait(0ms)) writes += watch.heard(5ms)[-1];
    writes += watch.heard(0ms)[-1];
    ASSERT_EQ(wholeRun.wait(), 0) << wholeRun.err();
    double length = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Folder fresh = contents(dir_ / "whole");
    for (const char* name : kKept) ASSERT_EQ(fresh.count(name), 1U) << name << " is saved by the whole visit";
    ASSERT_NE(fresh["Image_Save.png"], old["Image_Save.png"]);
    ASSERT_GT(writes, 0);

    // All the visits at once, each killed at its own moment of the visit's length (a little past it, as visits run
    // slower side by side) or at its own write.
    std::mt19937 random(seed);
    std::vector<double> at(kills, 0);
    std::vector<int> atWrite(kills, 0), written(kills, 0);
    for (int k = 0; k < kills; ++k) {
        if (k % 2 == 0)
            at[k] = std::uniform_real_distribution<double>(0.0, 1.2 * length)(random);
        else
            atWrite[k] = std::uniform_int_distribution<int>(1, writes)(random);
    }
    std::vector<std::unique_ptr<Program>> killed;
    started = std::chrono::steady_clock::now();
    for (int k = 0; k < kills; ++k) {
        fs::path data = dir_ / ("killed" + std::to_string(k));
        fs::copy(dir_ / "old", data);
        watch.add(data, k);
        killed.push_back(std::make_unique<Program>(replay(data, visit()), environmentWith({}), dir_.path()));
        ASSERT_TRUE(killed.back()->started());
    }
    int ranOut = 0;  // visits that ended before their moment came
    for (int left = kills; left > 0;) {
        for (auto [k, count] : watch.heard(1ms))
            if (k >= 0) written[k] += count;
        double gone = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        for (int k = 0; k < kills; ++k) {
            if (killed[k] == nullptr) continue;
            bool due = atWrite[k] > 0 ? written[k] >= atWrite[k] : gone >= at[k];
            if (due) {
                killed[k]->signal(SIGKILL);
                if (killed[k]->wait(10s) == 0) ++ranOut;
            } else if (killed[k]->wait(0ms)) {
                ++ranOut;
            } else {
                continue;
            }
            killed[k].reset();
            --left;
        }
    }

    std::set<std::string> knownKeys;
    for (const Folder* folder : {&old, &fresh}) {
        nlohmann::json doc = nlohmann::json::parse(folder->at("settings.json"), nullptr, false);
        for (auto& [key, value] : doc.items()) knownKeys.insert(key);
    }

    int midWrite = 0;
    std::vector<std::unique_ptr<Program>> restarts;
    for (int k = 0; k < kills; ++k) {
        fs::path data = dir_ / ("killed" + std::to_string(k));
        Folder left = contents(data);
        bool cut = false;
        for (const auto& [name, bytes] : left) {
            if (name.find(".tmp-") != std::string::npos) {
                cut = true;  // killed while writing: the unfinished copy is never read
                continue;
            }
            if (name == "settings.json") {
                EXPECT_EQ(settingsFault(bytes, knownKeys), "") << "kill " << k;
            } else {
                ASSERT_TRUE(fresh.count(name)) << "kill " << k << " left a file no visit writes: " << name;
                EXPECT_TRUE(bytes == old[name] || bytes == fresh[name])
                    << "kill " << k << ": " << name << " is neither";
            }
        }
        for (const char* name : kKept) EXPECT_EQ(left.count(name), 1U) << "kill " << k << " lost " << name;
        midWrite += cut ? 1 : 0;
        restarts.push_back(std::make_unique<Program>(replay(data, (dir_ / "restart.replay").string()),
                                                     environmentWith({}), dir_.path()));
    }
    for (int k = 0; k < kills; ++k) {
        EXPECT_EQ(restarts[k]->wait(10min), 0) << "kill " << k << ": the next start\n" << restarts[k]->err();
        std::string trace = restarts[k]->out();
        EXPECT_EQ(trace.find(" error "), std::string::npos) << "kill " << k << ": the next start\n" << trace;
        // The next start clears away what a cut write left.
        for (const auto& [name, bytes] : contents(dir_ / ("killed" + std::to_string(k))))
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << "kill " << k << ": the next start left " << name;
    }
    std::printf("%d visits at seed %u: %d killed, %d of them while a file was being written\n", kills, seed,
                kills - ranOut, midWrite);
}

}  // namespace

#endif
