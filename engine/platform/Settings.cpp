/*
 * Holds typed values in a sorted map, filled from the file once at construction. Getters look only
 * at the map and return the fallback for a missing key or a kind they do not convert. Setters
 * replace the value together with its kind, and nothing reaches the disk until flush() turns the
 * map into text. Destroying a store does not flush it.
 */
#include "engine/platform/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace velmora {

namespace {
std::unique_ptr<Settings>& sharedStore() {
    static std::unique_ptr<Settings> s;
    return s;
}
}  // namespace

Settings& Settings::shared() {
    auto& s = sharedStore();
    if (!s) s = std::make_unique<Settings>(files().writableDir() + kFileName);
    return *s;
}

// Changes not yet flushed are lost, and references obtained from shared() earlier become invalid.
void Settings::resetShared() {
    sharedStore().reset();
}

// The path has to be a full one: Files looks up a relative name in the assets directory when
// reading but puts it in the writable directory when writing.
Settings::Settings(std::string path) : path_(std::move(path)) {
    load();
}

// The file is a JSON object of {"key": {"b"|"i"|"f"|"s": value}}, so a float stays a float across a reload.
void Settings::load() {
    auto bytes = files().read(path_);
    if (!bytes) return;  // no file yet: every key reads as its default
    // The last argument turns exceptions off, so damaged text comes back as a discarded value
    // instead of throwing.
    nlohmann::json doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        logError("cannot read %s: damaged settings, using defaults", path_.c_str());
        return;
    }
    for (auto& [key, entry] : doc.items()) {
        // A malformed entry is skipped on its own, and the others still load.
        if (!entry.is_object() || entry.size() != 1) continue;
        auto it = entry.begin();
        const std::string& kind = it.key();
        const nlohmann::json& v = it.value();
        // Each kind is checked against the value because get() throws on a type it cannot convert.
        // "f" accepts any number, so {"f": 2} loads as 2.0, while {"i": 2.5} is skipped.
        if (kind == "b" && v.is_boolean())
            values_[key] = v.get<bool>();
        else if (kind == "i" && v.is_number_integer())
            values_[key] = v.get<int>();
        else if (kind == "f" && v.is_number())
            values_[key] = v.get<float>();
        else if (kind == "s" && v.is_string())
            values_[key] = v.get<std::string>();
    }
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    // Any nonzero int is true; floats and strings give the fallback.
    if (auto* i = std::get_if<int>(&it->second)) return *i != 0;
    return fallback;
}

int Settings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    if (auto* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    // The cast drops the fraction, toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&it->second)) return static_cast<int>(*f);
    return fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    // Ints widen to float, but a stored bool gives the fallback, unlike in getInt.
    if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
    return fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    // Only a stored string is returned; numbers and bools are not turned into text.
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

void Settings::setBool(std::string_view key, bool value) {
    values_[std::string(key)] = value;
}
void Settings::setInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
}
void Settings::setFloat(std::string_view key, float value) {
    values_[std::string(key)] = value;
}
void Settings::setString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

void Settings::remove(std::string_view key) {
    // The map's std::less<> lets find take the string_view without building a std::string.
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

bool Settings::has(std::string_view key) const {
    return values_.find(key) != values_.end();
}

bool Settings::flush() {
    std::string now = text();
    // A file that holds these very bytes already is left as it is: writing it again would only make the player wait.
    std::optional<Bytes> stored = files().read(path_);
    if (stored && std::equal(stored->begin(), stored->end(), now.begin(), now.end())) return true;
    return files().write(path_, now.data(), now.size());
}

// Keys come out in sorted order, so the text does not depend on the order in which values were
// set.
std::string Settings::text() const {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        // The double braces build a one-member object: an int 3 under "lives" becomes {"lives":
        // {"i": 3}}, the shape load() expects.
        if (auto* b = std::get_if<bool>(&value))
            doc[key] = {{"b", *b}};
        else if (auto* i = std::get_if<int>(&value))
            doc[key] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&value))
            doc[key] = {{"f", *f}};
        else if (auto* s = std::get_if<std::string>(&value))
            doc[key] = {{"s", *s}};
    }
    // Strings from the game may hold bytes that are not UTF-8; replace them rather than refuse to save.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace velmora
