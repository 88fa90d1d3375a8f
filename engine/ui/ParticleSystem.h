#pragma once
// A particle emitter loaded from a plist in the common particle-designer keys: gravity (emitterType 0) or radius
// (1) mode, life, angle, speed, accelerations, colours, sizes, spins, source variance, blend factors and a texture
// file. Particles move in the emitter's own space.
// Its bounding box is the single point of its position. A damaged plist gives one error line and an empty emitter.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace velmora {

class Texture;

class ParticleSystem : public Node {
public:
    static ParticleSystem* create(std::string_view plist);  // autoreleased; never null
    ParticleSystem();
    ~ParticleSystem() override;

    void stop();   // no new particles; the living ones finish
    void reset();  // starts emitting again from the beginning
    bool active() const { return active_; }
    size_t particleCount() const { return count_; }
    bool autoRemoveOnFinish() const { return autoRemove_; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    const std::string& file() const { return file_; }

    Rect boundingBox() const override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world) override;
    void onEnter() override;

    struct Config;

private:
    struct Particle {
        Vec2 pos, start, dir;
        float radialAccel, tangentialAccel;
        float angle, degreesPerSecond, radius, deltaRadius;
        float color[4], deltaColor[4];
        float size, deltaSize, rotation, deltaRotation;
        float life;
    };
    void emit();
    std::string file_;
    std::unique_ptr<Config> config_;
    std::vector<Particle> particles_;
    size_t count_ = 0;
    std::vector<Quad> quads_;
    Ptr<Texture> texture_;
    float emitCounter_ = 0, elapsed_ = 0;
    bool active_ = false, autoRemove_ = false;
};

}  // namespace velmora
