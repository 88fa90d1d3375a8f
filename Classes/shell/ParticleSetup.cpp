/*
 * Shows one of two particle bursts after a delay. ResetParticle only stores the request in the
 * fields and sets the timer; ResetTimer reads those fields when it fires and builds the burst
 * then, so the values must stay in place until that moment.
 */
#include "Classes/shell/ParticleSetup.h"

#include "Classes/shell/Create.h"
#include "Classes/shell/Kit.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/ui/ParticleSystem.h"

namespace velmora {
namespace {

void playEffect(const char* file) {
    if (AudioEngine* audio = sound()) audio->playEffect(file);
}

}  // namespace

ParticleSetup* ParticleSetup::create() {
    return createInitialised<ParticleSetup>();
}

Scene* ParticleSetup::createScene() {
    return sceneHolding<ParticleSetup>();
}

bool ParticleSetup::init() {
    return Layer::init();
}

void ParticleSetup::ResetParticle(bool phaseComplete, Vec2 position, float delay, bool playSound) {
    phaseComplete_ = phaseComplete ? 1 : 0;
    position_ = position;
    scheduleOnce(&ParticleSetup::ResetTimer, delay);
    playSound_ = playSound;
}

void ParticleSetup::ResetTimer() {
    Vec2 scale = layoutScale();
    ParticleSystem* burst = nullptr;
    // The phase burst uses neither position_ nor playSound_: its place is fixed and its sound is
    // always asked for.
    if (phaseComplete_ != 0) {
        playEffect("particle.mp3");
        burst = ParticleSystem::create("PhaseCompleteParticle.plist");
        burst->setScale(scale.x, scale.y);
        Size window = winSize();
        burst->setPosition(window.width / 2, window.height);
        addChild(burst, kPhaseCompleteZ);
    } else {
        if (playSound_) playEffect("particle 1.mp3");
        burst = ParticleSystem::create("ToolCompleteParticle.plist");
        burst->setScale(scale.x, scale.y);
        burst->setPosition(position_);
        // The higher z draws a tool burst over a phase burst when both are on the layer.
        addChild(burst, kToolCompleteZ);
    }
}

}  // namespace velmora
