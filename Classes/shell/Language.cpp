/*
 * Turns a language code into its position in a fixed table by a linear search, with English as the
 * answer for anything not listed.
 */
#include "Classes/shell/Language.h"

#include <array>

namespace velmora {
namespace {

// Inserting or sorting entries changes the ids after them, and kEnglishLanguageId must stay the
// index of "en". Too few codes for kLanguageCount would still compile, leaving empty ones at the
// end.
constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da",  //  0-9
    "de", "el", "em", "en", "eo", "es", "et", "fa", "fi", "fr",  // 10-19
    "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko",  // 20-29
    "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px",  // 30-39
    "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th",  // 40-49
    "tr", "uk", "ur", "vi", "zh",                                // 50-54
};

}  // namespace

int languageIdForCode(std::string_view code) {
    for (size_t id = 0; id < kLanguageCodes.size(); ++id) {
        if (kLanguageCodes[id] == code) return static_cast<int>(id);
    }
    return kEnglishLanguageId;
}

}  // namespace velmora
