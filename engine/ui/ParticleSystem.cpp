/*
 * Reads an emitter's settings once, then births, moves and draws particles from a pool of fixed
 * size. The first count_ entries of the pool are the living ones, and births, deaths and drawing
 * rely on that. An update first adds new particles at a steady rate, then ages and moves the
 * living ones; drawing turns them into one batch of quads. Rates of change are worked out at
 * birth, so a frame only adds rate times time. Emission ends by stop() or when the duration runs
 * out, yet particles already living go on to their end.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Plist.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace velmora {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// More than this is a damaged file, not an effect.
constexpr int kMaxParticles = 20000;
constexpr uint32_t kSrcAlpha = 0x0302, kOne = 1;

// A fraction in [-1, 1) from the engine's random source, so replays with one seed give the same bursts.
float spread() {
    return randomFraction() * 2.0f - 1.0f;
}

}  // namespace

// A value with a Var partner is drawn anew for each particle as value + Var * spread(): life 1
// with lifeVar 0.25 gives 0.75 up to just under 1.25. A negative duration emits without end, and a
// negative endSize keeps the size at birth.
struct ParticleSystem::Config {
    int maxParticles = 0;
    float duration = -1;
    float life = 1, lifeVar = 0;
    float angle = 0, angleVar = 0;
    float speed = 0, speedVar = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
    int emitterType = 0;
    float maxRadius = 0, maxRadiusVar = 0, minRadius = 0, minRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;
    float startColor[4] = {1, 1, 1, 1}, startColorVar[4] = {};
    float endColor[4] = {1, 1, 1, 0}, endColorVar[4] = {};
    float startSize = 0, startSizeVar = 0, endSize = -1, endSizeVar = 0;
    float rotationStart = 0, rotationStartVar = 0, rotationEnd = 0, rotationEndVar = 0;
    Vec2 sourceVar;
    BlendFunc blend{kSrcAlpha, 0x0303};
    std::string texture;
};

namespace {

// Parts absent from the file leave `out` as it was, so the defaults in Config stand.
void readColor(const PlistValue& p, const char* prefix, float out[4]) {
    static const char* const kParts[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        std::string key = std::string(prefix) + kParts[i];
        const PlistValue& v = p[key];
        if (v.isNumber() || v.isString()) out[i] = static_cast<float>(v.number(out[i]));
    }
}

float num(const PlistValue& p, const char* key, float fallback) {
    double v = p[key].number(fallback);
    // NaN or infinities in a file would poison every particle; take the default instead.
    return std::isfinite(v) ? static_cast<float>(v) : fallback;
}

}  // namespace

ParticleSystem* ParticleSystem::create(std::string_view plist) {
    auto* ps = new ParticleSystem();
    ps->init();
    ps->file_ = plist;
    PlistValue p = readPlist(plist);
    Config& c = *ps->config_;
    double max = p["maxParticles"].number(0);
    // Checked as a double, because casting NaN or a value too large for an int is undefined. 20000
    // passes; 20001 is logged and leaves an empty emitter.
    if (!std::isfinite(max) || max < 0 || max > kMaxParticles) {
        logError("cannot load %.*s: maxParticles out of range", static_cast<int>(plist.size()), plist.data());
        max = 0;
    }
    c.maxParticles = static_cast<int>(max);
    c.duration = num(p, "duration", -1);
    c.life = num(p, "particleLifespan", 1);
    c.lifeVar = num(p, "particleLifespanVariance", 0);
    c.angle = num(p, "angle", 0);
    c.angleVar = num(p, "angleVariance", 0);
    c.speed = num(p, "speed", 0);
    c.speedVar = num(p, "speedVariance", 0);
    c.gravity = {num(p, "gravityx", 0), num(p, "gravityy", 0)};
    c.radialAccel = num(p, "radialAcceleration", 0);
    c.radialAccelVar = num(p, "radialAccelVariance", 0);
    c.tangentialAccel = num(p, "tangentialAcceleration", 0);
    c.tangentialAccelVar = num(p, "tangentialAccelVariance", 0);
    c.emitterType = static_cast<int>(num(p, "emitterType", 0));
    c.maxRadius = num(p, "maxRadius", 0);
    c.maxRadiusVar = num(p, "maxRadiusVariance", 0);
    c.minRadius = num(p, "minRadius", 0);
    c.minRadiusVar = num(p, "minRadiusVariance", 0);
    c.rotatePerSecond = num(p, "rotatePerSecond", 0);
    c.rotatePerSecondVar = num(p, "rotatePerSecondVariance", 0);
    readColor(p, "startColor", c.startColor);
    readColor(p, "startColorVariance", c.startColorVar);
    readColor(p, "finishColor", c.endColor);
    readColor(p, "finishColorVariance", c.endColorVar);
    c.startSize = num(p, "startParticleSize", 0);
    c.startSizeVar = num(p, "startParticleSizeVariance", 0);
    c.endSize = num(p, "finishParticleSize", -1);
    c.endSizeVar = num(p, "finishParticleSizeVariance", 0);
    c.rotationStart = num(p, "rotationStart", 0);
    c.rotationStartVar = num(p, "rotationStartVariance", 0);
    c.rotationEnd = num(p, "rotationEnd", 0);
    c.rotationEndVar = num(p, "rotationEndVariance", 0);
    c.sourceVar = {num(p, "sourcePositionVariancex", 0), num(p, "sourcePositionVariancey", 0)};
    c.blend = {static_cast<uint32_t>(num(p, "blendFuncSource", kSrcAlpha)),
               static_cast<uint32_t>(num(p, "blendFuncDestination", 0x0303))};
    c.texture = p["textureFileName"].string();

    if (!c.texture.empty()) {
        if (Director* d = Director::get()) ps->texture_ = d->textures().add(c.texture);
    }
    // Designer files assume straight alpha; our pictures are premultiplied.
    if (ps->texture_ && ps->texture_->premultiplied() && c.blend.src == kSrcAlpha) c.blend.src = kOne;
    // Both pools get their full size here and are not resized later; quads_[i] is filled from
    // particles_[i].
    ps->particles_.resize(static_cast<size_t>(c.maxParticles));
    ps->quads_.resize(static_cast<size_t>(c.maxParticles));
    ps->active_ = c.maxParticles > 0;
    return autoreleased(ps);
}

ParticleSystem::ParticleSystem() : config_(std::make_unique<Config>()) {
    setAnchor({0.5f, 0.5f});
}
// Defined here because unique_ptr needs the complete Config to delete it.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

Rect ParticleSystem::boundingBox() const {
    return {position(), {0, 0}};
}

void ParticleSystem::stop() {
    active_ = false;
    elapsed_ = config_->duration;
    emitCounter_ = 0;
}

void ParticleSystem::reset() {
    active_ = config_->maxParticles > 0;
    elapsed_ = 0;
    emitCounter_ = 0;
    // Drops the living particles at once; emit() fills their slots afresh.
    count_ = 0;
}

// The caller makes sure that count_ is below the pool size. The order and number of spread() calls
// matter: changing them changes what a given seed produces.
void ParticleSystem::emit() {
    const Config& c = *config_;
    Particle& p = particles_[count_++];
    // Kept above zero because the rates below divide by it.
    p.life = std::max(0.0001f, c.life + c.lifeVar * spread());
    p.pos = {c.sourceVar.x * spread(), c.sourceVar.y * spread()};
    p.start = p.pos;
    for (int i = 0; i < 4; ++i) {
        float s = std::clamp(c.startColor[i] + c.startColorVar[i] * spread(), 0.0f, 1.0f);
        float e = std::clamp(c.endColor[i] + c.endColorVar[i] * spread(), 0.0f, 1.0f);
        p.color[i] = s;
        // Change per second: alpha from 1 to 0 over a life of 2 gives -0.5.
        p.deltaColor[i] = (e - s) / p.life;
    }
    p.size = std::max(0.0f, c.startSize + c.startSizeVar * spread());
    if (c.endSize < 0) {
        p.deltaSize = 0;
    } else {
        float end = std::max(0.0f, c.endSize + c.endSizeVar * spread());
        p.deltaSize = (end - p.size) / p.life;
    }
    p.rotation = c.rotationStart + c.rotationStartVar * spread();
    float rotationEnd = c.rotationEnd + c.rotationEndVar * spread();
    p.deltaRotation = (rotationEnd - p.rotation) / p.life;
    float a = (c.angle + c.angleVar * spread()) * kDegToRad;
    if (c.emitterType == 1) {
        float startRadius = c.maxRadius + c.maxRadiusVar * spread();
        float endRadius = c.minRadius + c.minRadiusVar * spread();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / p.life;
        p.angle = a;
        // Held in radians per second, to match p.angle in update().
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * spread()) * kDegToRad;
        p.dir = {};
    } else {
        float speed = c.speed + c.speedVar * spread();
        p.dir = {std::cos(a) * speed, std::sin(a) * speed};
        p.radialAccel = c.radialAccel + c.radialAccelVar * spread();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * spread();
    }
}

void ParticleSystem::update(float dt) {
    const Config& c = *config_;
    if (active_ && c.life > 0) {
        // A pool of 100 with life 2 gives 50 births a second, one every 0.02. active_ is set only
        // for a pool above zero, so the rate is not zero here.
        float rate = static_cast<float>(c.maxParticles) / c.life;
        float every = 1.0f / rate;
        // While the pool is full no time is saved up, so freed slots do not cause a burst.
        if (count_ < particles_.size()) emitCounter_ += dt;
        // Time left over carries to the next frame: 0.05 seconds at 0.02 each births two and keeps
        // 0.01.
        while (count_ < particles_.size() && emitCounter_ > every) {
            emit();
            emitCounter_ -= every;
        }
        elapsed_ += dt;
        if (c.duration >= 0 && elapsed_ > c.duration) stop();
    }
    for (size_t i = 0; i < count_;) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The last living particle takes the dead one's slot and `i` stays put, so the moved
            // one is still aged in this pass. With 5 living and index 1 dead, entry 4 moves to 1
            // and 4 remain. This changes the drawing order.
            p = particles_[--count_];
            continue;
        }
        if (c.emitterType == 1) {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // Placed afresh about the emitter's origin, so the source offset given at birth has no
            // effect in this mode; angle 0 with radius 10 lies at (-10, 0).
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        } else {
            Vec2 radial;
            float len = p.pos.length();
            // At the exact centre there is no outward direction, and dividing by a zero length
            // would give NaN.
            if (len > 0) radial = p.pos / len;
            // The outward direction turned a quarter left. It must be taken before `radial` is
            // scaled in the next step.
            Vec2 tangential{-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
            radial = radial * p.radialAccel;
            p.dir += (radial + tangential + c.gravity) * dt;
            p.pos += p.dir * dt;
        }
        for (int k = 0; k < 4; ++k) p.color[k] += p.deltaColor[k] * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Comes last because leaving the parent may destroy this emitter.
    if (autoRemove_ && !active_ && count_ == 0) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world) {
    if (!texture_ || count_ == 0) return;
    float opacity = displayedOpacity() / 255.0f;
    bool pre = texture_->premultiplied();
    for (size_t i = 0; i < count_; ++i) {
        const Particle& p = particles_[i];
        float half = p.size / 2;
        // Negated so that positive angles turn clockwise with y pointing up: at 90 the upper-right
        // corner moves to the lower right.
        float r = -p.rotation * kDegToRad;
        float cr = std::cos(r), sr = std::sin(r);
        const Vec2 corners[4] = {{-half, -half}, {half, -half}, {-half, half}, {half, half}};
        const float uv[4][2] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
        float a = clamp01(p.color[3]) * opacity;
        // Premultiplied pictures need vertex colours scaled by alpha too: full red at alpha 0.5
        // becomes 128, but stays 255 with straight alpha.
        float k = pre ? a : 1.0f;
        auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        Quad& q = quads_[i];
        for (int v = 0; v < 4; ++v) {
            Vec2 local{p.pos.x + corners[v].x * cr - corners[v].y * sr,
                       p.pos.y + corners[v].x * sr + corners[v].y * cr};
            Vec2 w = world.apply(local);
            q.v[v] = {w.x,
                      w.y,
                      uv[v][0],
                      uv[v][1],
                      byte(clamp01(p.color[0]) * k),
                      byte(clamp01(p.color[1]) * k),
                      byte(clamp01(p.color[2]) * k),
                      byte(a)};
        }
    }
    renderer.drawQuads(quads_.data(), count_, texture_, config_->blend);
}

}  // namespace velmora
