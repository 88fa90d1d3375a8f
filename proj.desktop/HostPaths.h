#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>

// Where a desktop host finds the game's assets and keeps what the game writes, after the XDG base directories.
namespace velmora::hostkit {

// Reads an environment variable; empty when unset. Hosts pass getenv, tests a table.
using Environment = std::function<std::string(const char* name)>;
std::string processEnvironment(const char* name);

// The file that marks a folder as the game's assets: the first picture the game shows.
inline constexpr const char* kAssetsMarker = "Splash.png";

// The assets folder: `given` when not empty (and nothing else), else $VELMORA_ASSETS, else an "assets" folder next
// to the program or in any folder above it, else one in or above the working directory. Nothing when none holds
// the marker.
std::optional<std::string> findAssets(const std::string& given, const std::string& programDir,
                                      const Environment& env = processEnvironment);

// The folder of the running program.
std::string programDirectory();

// $XDG_DATA_HOME/Velmora, or ~/.local/share/Velmora.
std::string dataDirectory(const Environment& env = processEnvironment);
// The user's pictures folder (from user-dirs.dirs, as the desktop keeps it), then Velmora/ inside it.
std::string galleryDirectory(const Environment& env = processEnvironment);

// The two-letter language of the locale (LC_ALL, then LC_MESSAGES, then LANG): "de" for "de_AT.UTF-8", empty for
// "C", "POSIX" or nothing.
std::string localeLanguage(const Environment& env = processEnvironment);

// "Velmora 2026-12-29 18-40-05.png" in `dir`, with " 2", " 3"... added while that name is taken.
std::string newPictureName(const std::string& dir, std::time_t when);

// Makes the folder and those above it; false when it cannot, with the reason in `why` when given.
bool makeDirectories(const std::string& dir, std::string* why = nullptr);

// Why the game could not save a file in `dir` (it tries one and removes it): "Permission denied", "Not a
// directory"... Nothing when it can.
std::optional<std::string> whyNotWritable(const std::string& dir);

}  // namespace velmora::hostkit
