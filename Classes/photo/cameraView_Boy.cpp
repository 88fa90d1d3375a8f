// John's endless chain of animation pairs, and the dialogue board that rises twice at the start of the visit.

#include <cstdint>

#include "Classes/photo/cameraView.h"
#include "Classes/shell/Globals.h"
#include "Classes/shell/Kit.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"

namespace velmora {
namespace {

constexpr int kBoyTrack = 1;

struct AnimationPair {
    const char* first;
    const char* then;
    const char* sound;  // or null
};

constexpr AnimationPair kBoyPairs[] = {
    {"Happy_EB", "Idle_EB", nullptr},   {"Happy", "Idle", nullptr},         {"Idle_EB", "Idle", nullptr},
    {"Idle_Smile_EB", "Idle", nullptr}, {"Idle_Smile", "Idle_EB", nullptr}, {"Idle", "Idle_EB", nullptr},
    {"Laugh_EB", "Idle", nullptr},      {"Laugh", "Idle_EB", "laugh.mp3"},  {"Left", "Idle", nullptr},
    {"Lookaround", "Idle_EB", nullptr}, {"Random", "Idle", nullptr},        {"Right", "Idle", nullptr},
};
constexpr uint32_t kPairCount = sizeof kBoyPairs / sizeof kBoyPairs[0];

constexpr const char* kEmmasReply = "Emma : thanks John, it was a pleasure meeting you.";

// The board's stops, in the studio layer's space; each move is elastic-out with period 0.5.
constexpr float kBoardX = 384;
constexpr float kBoardPeriod = 0.5f;
constexpr float kRiseSeconds = 1.0f;
constexpr float kReadSeconds = 2.0f;
constexpr float kSinkSeconds = 0.5f;

float tall() {
    return static_cast<float>(I5_Height);
}

IntervalAction* boardTo(float seconds, float y) {
    return elasticOut(moveTo(seconds, {kBoardX, y}), kBoardPeriod);
}

}  // namespace

void cameraView::BoyAnimation() {
    const AnimationPair& pair = kBoyPairs[random32() % kPairCount];
    boySkeleton->setAnimation(kBoyTrack, pair.first, false);
    boySkeleton->addAnimation(kBoyTrack, pair.then, false, 0);
    if (pair.sound != nullptr) {
        if (AudioEngine* audio = sound()) audio->playEffect(pair.sound);
    }

    float seconds = GetAnimationDuration(boySkeleton, pair.first) + GetAnimationDuration(boySkeleton, pair.then);
    if (seconds <= 0) seconds = kMissingPairSeconds;
    // The set runs the timer: it never stops its actions, whatever the player does with John.
    background->run(sequence(delay(seconds), call([this] { BoyAnimation(); })));
}

void cameraView::ShowFirstLabel() {
    dialogueBoard->run(sequence(delay(0), boardTo(kRiseSeconds, 140 - 2.5f * tall()), delay(kReadSeconds),
                                boardTo(kSinkSeconds, -190 - 2.5f * tall()), call([this] { ShowSecondLabel(); })));
}

// Her reply is written while the board is down, and the board then stays below the screen.
void cameraView::ShowSecondLabel() {
    if (dialogueLabel != nullptr) dialogueLabel->setString(kEmmasReply);
    dialogueBoard->stopAllActions();
    dialogueBoard->run(sequence(boardTo(kRiseSeconds, 100 - 2.5f * tall()), delay(kReadSeconds),
                                boardTo(kSinkSeconds, -190 - 5.0f * tall())));
}

}  // namespace velmora
