#pragma once
// The story's words and numbers that more than one of its files needs.

#include "engine/core/Types.h"

namespace velmora::story {

// The dialogue board waits below the screen between its rises.
constexpr Vec2 kBoardHome{384, -190};
constexpr float kFirstRiseY = 140;
constexpr float kRiseY = 100;

struct Line {
    int step;  // the `dialogueStep` that shows it; 0 for the line the board is built with
    const char* text;
};

constexpr Line kDialogue[] = {
    {0, "John:Hi,I am john! Can you give me your phone number?"},
    {2, "Emma:Okay,Give me your phone."},
    {3, "John:Hi,John here! can we meet today?"},
    {4, "Emma:Okay,See you."},
};

// The number Emma types into John's phone, a digit a tick.
constexpr int kDialledNumber[] = {4, 8, 0, 7, 0, 8};

}  // namespace velmora::story
