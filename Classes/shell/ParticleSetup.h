#pragma once
// The completion effect layer a level adds over its scene: `ResetParticle` asks for a burst, which plays after the
// delay. The tool-complete burst goes where asked, the phase-complete burst at the top centre. A request while one
// is pending does not add a timer: the pending one fires when first set, with what the latest request stored.

#include "engine/core/Types.h"
#include "engine/scene/Scene.h"

namespace velmora {

class ParticleSetup : public Layer {
public:
    static constexpr int kPhaseCompleteZ = 9990;
    static constexpr int kToolCompleteZ = 10000;

    static ParticleSetup* create();  // autoreleased; null when it cannot be set up
    static Scene* createScene();
    bool init() override;

    void ResetParticle(bool phaseComplete, Vec2 position, float delay, bool playSound);
    void ResetTimer();

private:
    bool playSound_ = false;
    int phaseComplete_ = 0;
    Vec2 position_;
};

}  // namespace velmora
