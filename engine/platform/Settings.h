#pragma once
// The stored settings: a small key-value store of bools, ints, floats and strings kept in one file of the writable
// directory. Setters change memory only; `flush` writes the file atomically. A missing or damaged file reads as
// defaults (a damaged one logs one error naming it).

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace velmora {

class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    // The store of the installed `Files`, loaded on first use.
    static Settings& shared();
    // Forgets the shared store so the next `shared()` reads the file again (after a test swaps `Files`).
    static void resetShared();

    explicit Settings(std::string path);  // full path of the file

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);
    bool has(std::string_view key) const;

    // Writes every value to the file; false when the write failed (the old file is then left whole). A file that
    // already holds exactly what would be written is left alone.
    bool flush();

private:
    using Value = std::variant<bool, int, float, std::string>;
    void load();
    std::string text() const;
    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace velmora
