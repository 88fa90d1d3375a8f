/*
 * Works out which folders a desktop run reads and writes, what a new picture is called and which
 * language the locale names. Settings are read through the Environment passed in, and where a
 * folder setting is missing or unusable a default or the next candidate takes its place.
 */
#include "proj.desktop/HostPaths.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace velmora::hostkit {
namespace {

bool holdsAssets(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / kAssetsMarker, ec);
}

// The first folder named "assets" that holds the marker, from `start` up to the root.
std::optional<std::string> assetsAbove(fs::path start) {
    std::error_code ec;
    // Resolves links and dots so that parent_path climbs real folders. On failure the path is
    // empty and the loop below does not run.
    start = fs::weakly_canonical(start, ec);
    for (fs::path dir = start; !dir.empty(); dir = dir.parent_path()) {
        if (holdsAssets(dir / "assets")) return (dir / "assets").string();
        // The root is its own parent, so without this the loop would not end. From /opt/game/bin
        // it tries assets in /opt/game/bin, /opt/game, /opt and /.
        if (dir == dir.parent_path()) break;
    }
    return std::nullopt;
}

std::string home(const Environment& env) {
    std::string h = env("HOME");
    return h.empty() ? std::string("/tmp") : h;
}

// One line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures".
std::optional<std::string> userDir(const std::string& line, const std::string& key, const std::string& homeDir) {
    if (line.rfind(key + "=", 0) != 0) return std::nullopt;
    std::string value = line.substr(key.size() + 1);
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
    value = value.substr(1, value.size() - 2);
    // Five is the length of $HOME: "$HOME/Bilder" with home /home/u gives /home/u/Bilder. A value
    // that is still not absolute is refused below.
    if (value.rfind("$HOME", 0) == 0) value = homeDir + value.substr(5);
    if (value.empty() || value.front() != '/') return std::nullopt;
    return value;
}

}  // namespace

std::string processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::optional<std::string> findAssets(const std::string& given, const std::string& programDir, const Environment& env) {
    if (!given.empty()) {
        if (holdsAssets(given)) return fs::absolute(given).string();
        return std::nullopt;
    }
    std::string fromEnv = env("VELMORA_ASSETS");
    // Unlike `given`, a folder named here that lacks the marker does not end the search.
    if (!fromEnv.empty() && holdsAssets(fromEnv)) return fs::absolute(fromEnv).string();
    if (auto found = assetsAbove(programDir)) return found;
    std::error_code ec;
    return assetsAbove(fs::current_path(ec));
}

std::string programDirectory() {
    std::error_code ec;
    // The kernel's link to the running binary, so the answer does not depend on how the program
    // was started; the working directory stands in when it cannot be read.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec).string() : self.parent_path().string();
}

std::string dataDirectory(const Environment& env) {
    std::string base = env("XDG_DATA_HOME");
    if (base.empty() || base.front() != '/') base = home(env) + "/.local/share";
    return base + "/Velmora";
}

std::string galleryDirectory(const Environment& env) {
    std::string homeDir = home(env);
    std::string config = env("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/') config = homeDir + "/.config";
    std::string pictures = homeDir + "/Pictures";
    std::ifstream dirs(config + "/user-dirs.dirs");
    for (std::string line; std::getline(dirs, line);) {
        // No break, so the last usable line wins. If the file cannot be opened the loop is skipped
        // and the default stays.
        if (auto dir = userDir(line, "XDG_PICTURES_DIR", homeDir)) pictures = *dir;
    }
    return pictures + "/Velmora";
}

std::string localeLanguage(const Environment& env) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = env(name);
        // The first variable that is set decides, even if it names no language: LC_ALL=C with
        // LANG=de_DE gives an empty code.
        if (!locale.empty()) break;
    }
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // "pt_BR.UTF-8" stops at the underscore with "pt"; "C" has one letter and "POSIX" five, so
    // both fail here.
    if (code.size() != 2) return {};
    return code;
}

std::string newPictureName(const std::string& dir, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "Velmora %Y-%m-%d %H-%M-%S", &local);
    std::error_code ec;
    std::string name = std::string(stamp) + ".png";
    // On an error exists returns false, which ends the loop with the current name.
    for (int n = 2; fs::exists(fs::path(dir) / name, ec); ++n)
        name = std::string(stamp) + " " + std::to_string(n) + ".png";
    return (fs::path(dir) / name).string();
}

bool makeDirectories(const std::string& dir, std::string* why) {
    std::error_code made, found;
    fs::create_directories(dir, made);
    // Judged by whether the folder is there, because create_directories also returns false for one
    // that already existed.
    if (fs::is_directory(dir, found)) return true;
    if (why != nullptr) *why = made ? made.message() : std::string("Not a directory");
    return false;
}

std::optional<std::string> whyNotWritable(const std::string& dir) {
    std::string probe = (fs::path(dir) / ".velmora-write-XXXXXX").string();
    // Writes the unique name it chose over the X's in probe, which is the name unlink needs
    // afterwards.
    int fd = ::mkstemp(probe.data());
    if (fd < 0) return std::string(std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

}  // namespace velmora::hostkit
