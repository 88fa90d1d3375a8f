#pragma once
// The device languages the game knows: a two-letter code's place in the table is its language id.

#include <string_view>

namespace velmora {

constexpr int kEnglishLanguageId = 13;
constexpr int kLanguageCount = 55;

// The id of `code` by exact comparison ("en" is 13; "EN" and "en_US" are not in the table and give 13 too).
int languageIdForCode(std::string_view code);

}  // namespace velmora
