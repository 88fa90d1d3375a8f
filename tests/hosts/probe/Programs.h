#pragma once

// Starting the host programs (and Xvfb and xdotool) from a test: arguments as a list, no shell, output to files the
// test reads back, and nothing left running when the test ends.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace probe {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of its own for one test, removed afterwards.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& tag) {
        std::string pattern = (fs::temp_directory_path() / ("velmora-" + tag + "-XXXXXX")).string();
        path_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// The environment of this process with some variables changed; an empty value removes one.
inline std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        if (changes.count(name) == 0) env.push_back(entry);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) env.push_back(name + "=" + value);
    }
    return env;
}

// A started program whose standard input, output and error are files.
class Program {
public:
    Program(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& dir,
            const std::string& input = {}) {
        static int serial = 0;
        std::string tag = std::to_string(++serial);
        in_ = dir / ("in" + tag);
        out_ = dir / ("out" + tag);
        err_ = dir / ("err" + tag);
        std::ofstream(in_) << input;

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 0, in_.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv, envp;
        std::vector<std::string> a = args, e = env;
        for (auto& s : a) argv.push_back(s.data());
        for (auto& s : e) envp.push_back(s.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        if (posix_spawnp(&pid_, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Program() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool started() const { return pid_ > 0; }
    std::string out() const { return readFile(out_); }
    std::string err() const { return readFile(err_); }

    // The exit status once it has ended (-1 if a signal ended it), or nothing after `limit`.
    std::optional<int> wait(std::chrono::milliseconds limit = 60s) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (!status_ && pid_ > 0) {
            int raw = 0;
            pid_t done = waitpid(pid_, &raw, WNOHANG);
            if (done == pid_) {
                status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            } else if (std::chrono::steady_clock::now() > until) {
                return std::nullopt;
            } else {
                std::this_thread::sleep_for(5ms);
            }
        }
        return status_;
    }

    void signal(int number) {
        if (pid_ > 0 && !status_) kill(pid_, number);
    }

    // Waits until standard error holds `text`; true when it came in time.
    bool awaitErr(const std::string& text, std::chrono::milliseconds limit = 20s) const {
        auto until = std::chrono::steady_clock::now() + limit;
        while (err().find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(10ms);
        }
        return true;
    }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    fs::path in_, out_, err_;
};

// Runs a program to its end and hands back its status and output.
struct Ran {
    std::optional<int> status;
    std::string out, err;
};

inline Ran run(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& dir,
               const std::string& input = {}) {
    Program program(args, env, dir, input);
    Ran ran;
    // Whole visits replayed under the sanitizers on a busy machine take minutes; ctest's own limit still applies.
    ran.status = program.wait(std::chrono::minutes(10));
    ran.out = program.out();
    ran.err = program.err();
    return ran;
}

}  // namespace probe
