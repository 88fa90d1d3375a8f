/*
 * Turns property list XML into a tree of PlistValue and reads it back leniently. readPlist()
 * fetches the bytes, parsePlist() checks the outer shape, and parseNode() and parseDict() call
 * each other down the tree, counting depth. Errors in loading or shape are logged and give an
 * empty dictionary, and the accessors answer a wrong type with a fallback, so callers can index
 * without checking.
 */
#include "engine/core/Plist.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace velmora {

namespace {

// Shared empties that let the accessors return a reference even when there is nothing to refer to.
const PlistValue kNothing;
const PlistValue::Dict kNoDict;
const PlistValue::Array kNoArray;

PlistValue parseNode(const pugi::xml_node& n, int depth);

PlistValue parseDict(const pugi::xml_node& n, int depth) {
    PlistValue::Dict d;
    for (pugi::xml_node k = n.first_child(); k; k = k.next_sibling()) {
        // Whatever stands where a key is expected is skipped, so a stray element does not shift
        // the pairs after it.
        if (std::strcmp(k.name(), "key") != 0) continue;
        pugi::xml_node v = k.next_sibling();
        while (v && v.type() != pugi::node_element) v = v.next_sibling();
        if (!v) break;
        // A repeated key overwrites the earlier value, so the last one wins.
        d[k.child_value()] = parseNode(v, depth + 1);
        // Moves onto the value, so that the loop's own step lands on what follows the pair.
        k = v;
    }
    return PlistValue::ofDict(std::move(d));
}

PlistValue parseNode(const pugi::xml_node& n, int depth) {
    // A nesting this deep is no property list of ours; stop before the stack does.
    if (depth > 64) return {};
    const char* name = n.name();
    if (!std::strcmp(name, "dict")) return parseDict(n, depth);
    if (!std::strcmp(name, "array")) {
        PlistValue::Array a;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) a.push_back(parseNode(c, depth + 1));
        return PlistValue::ofArray(std::move(a));
    }
    if (!std::strcmp(name, "string") || !std::strcmp(name, "data") || !std::strcmp(name, "date"))
        return PlistValue::ofString(n.child_value());
    if (!std::strcmp(name, "integer") || !std::strcmp(name, "real"))
        return PlistValue::ofNumber(std::strtod(n.child_value(), nullptr));
    if (!std::strcmp(name, "true")) return PlistValue::ofBool(true);
    if (!std::strcmp(name, "false")) return PlistValue::ofBool(false);
    // An unknown element becomes an empty value, which still takes its place in an array and keeps
    // later indexes right.
    return {};
}

}  // namespace

PlistValue PlistValue::ofString(std::string s) {
    PlistValue v;
    v.v_ = std::move(s);
    return v;
}
PlistValue PlistValue::ofNumber(double d) {
    PlistValue v;
    v.v_ = d;
    return v;
}
PlistValue PlistValue::ofBool(bool b) {
    PlistValue v;
    v.v_ = b;
    return v;
}
PlistValue PlistValue::ofDict(Dict d) {
    PlistValue v;
    // Held by shared pointer, so copies of a value share the whole subtree instead of cloning it.
    v.v_ = std::make_shared<Dict>(std::move(d));
    return v;
}
PlistValue PlistValue::ofArray(Array a) {
    PlistValue v;
    v.v_ = std::make_shared<Array>(std::move(a));
    return v;
}

bool PlistValue::isDict() const {
    return std::holds_alternative<std::shared_ptr<Dict>>(v_);
}
bool PlistValue::isArray() const {
    return std::holds_alternative<std::shared_ptr<Array>>(v_);
}
bool PlistValue::isString() const {
    return std::holds_alternative<std::string>(v_);
}
// True only for a stored number: a string "5" is not one here, though number() reads it as 5.
bool PlistValue::isNumber() const {
    return std::holds_alternative<double>(v_);
}

double PlistValue::number(double fallback) const {
    if (auto* d = std::get_if<double>(&v_)) return *d;
    if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    if (auto* s = std::get_if<std::string>(&v_)) {
        char* end = nullptr;
        double d = std::strtod(s->c_str(), &end);
        // An end that has not moved means no digits were read: "12px" gives 12, "px" the fallback.
        if (end != s->c_str()) return d;
    }
    return fallback;
}

std::string PlistValue::string(std::string_view fallback) const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return std::string(fallback);
}

// Strings are not converted here, unlike in number(): the text "true" gives the fallback.
bool PlistValue::boolean(bool fallback) const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    if (auto* d = std::get_if<double>(&v_)) return *d != 0;
    return fallback;
}

// The reference lasts only while some PlistValue still shares the dictionary, so keep the root
// alive while using it.
const PlistValue::Dict& PlistValue::dict() const {
    if (auto* d = std::get_if<std::shared_ptr<Dict>>(&v_)) return **d;
    return kNoDict;
}

const PlistValue::Array& PlistValue::array() const {
    if (auto* a = std::get_if<std::shared_ptr<Array>>(&v_)) return **a;
    return kNoArray;
}

// Lookups chain without checks: in root["a"]["b"] with no "a", the first step gives kNothing,
// whose dictionary is empty, so the second gives kNothing again.
const PlistValue& PlistValue::operator[](std::string_view key) const {
    const Dict& d = dict();
    auto it = d.find(key);
    return it == d.end() ? kNothing : it->second;
}

PlistValue parsePlist(std::string_view text, std::string_view nameForErrors) {
    pugi::xml_document doc;
    pugi::xml_parse_result ok = doc.load_buffer(text.data(), text.size());
    pugi::xml_node root = doc.child("plist");
    pugi::xml_node top = root ? root.first_child() : pugi::xml_node();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    // A parse that fails part-way can leave nodes in doc, so finding a dict is not enough and ok
    // is tested too.
    if (!ok || !top || std::strcmp(top.name(), "dict") != 0) {
        logError("cannot read %.*s: %s", static_cast<int>(nameForErrors.size()), nameForErrors.data(),
                 ok ? "not a property list" : ok.description());
        return PlistValue::ofDict({});
    }
    return parseNode(top, 0);
}

PlistValue readPlist(std::string_view name) {
    auto bytes = files().read(name);
    if (!bytes) {
        logError("cannot load %.*s", static_cast<int>(name.size()), name.data());
        return PlistValue::ofDict({});
    }
    return parsePlist(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), name);
}

}  // namespace velmora
