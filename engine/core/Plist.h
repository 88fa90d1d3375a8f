#pragma once
// Property lists in the XML form: dictionaries, arrays, strings, numbers, booleans. A missing or malformed file
// gives one error line naming it and an empty dictionary.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

class PlistValue {
public:
    using Dict = std::map<std::string, PlistValue, std::less<>>;
    using Array = std::vector<PlistValue>;

    PlistValue() = default;
    static PlistValue ofString(std::string s);
    static PlistValue ofNumber(double d);
    static PlistValue ofBool(bool b);
    static PlistValue ofDict(Dict d);
    static PlistValue ofArray(Array a);

    bool isDict() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;
    // Lenient reads: a string holding a number reads as that number, anything else as the fallback.
    double number(double fallback = 0) const;
    std::string string(std::string_view fallback = {}) const;
    bool boolean(bool fallback = false) const;
    const Dict& dict() const;    // empty when not a dictionary
    const Array& array() const;  // empty when not an array
    // Member of a dictionary; an empty value when absent.
    const PlistValue& operator[](std::string_view key) const;

private:
    std::variant<std::monostate, std::string, double, bool, std::shared_ptr<Dict>, std::shared_ptr<Array>> v_;
};

// The root of the plist (a dictionary, or empty after an error).
PlistValue readPlist(std::string_view name);
PlistValue parsePlist(std::string_view text, std::string_view nameForErrors);

}  // namespace velmora
