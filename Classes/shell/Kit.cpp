/*
 * Builds sprites and skeleton nodes for scenes and supplies their shared scale effects, sounds and
 * numbered names. The createSprite overloads all end in the one that takes a Vec2 and a z, which
 * gets its picture from pictureOrStandIn and its scale from layoutScale. Nothing here keeps state
 * of its own: a running effect lives on the node as an action under kScaleEffectTag. The sound
 * engine comes from sound(), whose result may be null and has to be tested before use.
 */
#include "Classes/shell/Kit.h"

#include <cstdio>
#include <iterator>

#include "Classes/engine_ext/SkeletonCache.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonNode.h"

namespace velmora {
namespace {

constexpr float kPulseStep = 0.5f;
constexpr float kSqueezeStep = 0.2f;
// Added to or taken from the scale, not multiplied with it: a node at 0.5 pulses to 0.6, a node at
// 2 to 2.1, so small nodes move more in proportion.
constexpr float kScaleEffectAmount = 0.1f;

Sprite* pictureOrStandIn(std::string_view file) {
    if (Sprite* sprite = Sprite::create(file)) return sprite;
    auto* standIn = new Sprite();
    standIn->init();
    return autoreleased(standIn);
}

// printf's integer conversions: flags, width, precision, a length modifier, then the letter.
bool isIntegerConversion(std::string_view conversionText) {
    size_t at = 1;
    while (at < conversionText.size() && std::string_view("-+ #0").find(conversionText[at]) != std::string_view::npos)
        ++at;
    while (at < conversionText.size() && conversionText[at] >= '0' && conversionText[at] <= '9') ++at;
    if (at < conversionText.size() && conversionText[at] == '.') {
        ++at;
        while (at < conversionText.size() && conversionText[at] >= '0' && conversionText[at] <= '9') ++at;
    }
    // The letter must come straight after the parts skipped above and must be the last character.
    // "%03d" passes; "%ld" and "%*d" do not, since the call that prints passes a single int and
    // nothing else.
    return at + 1 == conversionText.size() &&
           std::string_view("diouxX").find(conversionText[at]) != std::string_view::npos;
}

}  // namespace

// The longer window side is measured against 1024 and the shorter against 768, each axis on its
// own, so the two factors can differ. A 1536 x 1024 window gives 1536 / 1024 = 1.5 across and 1024
// / 768 = 1.33 down. A square window uses 1024 for both.
Vec2 layoutScale() {
    Size window = winSize();
    float across = window.height <= window.width ? 1024.0f : 768.0f;
    float down = window.width <= window.height ? 1024.0f : 768.0f;
    return {window.width / across, window.height / down};
}

Sprite* createSprite(Node* parent, std::string_view file, Vec2 position, int z) {
    Sprite* sprite = pictureOrStandIn(file);
    sprite->setPosition(position);
    // Only a direct child of a layer is scaled here; a sprite placed on another sprite already
    // inherits its parent's scale and would get the factor twice. The position is used as given
    // and is not multiplied by the layout scale. With a null parent the cast gives null too, so
    // the sprite stays unscaled and unattached.
    if (dynamic_cast<Layer*>(parent) != nullptr) {
        Vec2 scale = layoutScale();
        sprite->setScale(scale.x, scale.y);
    }
    if (parent != nullptr) parent->addChild(sprite, z);
    return sprite;
}

Sprite* createSprite(Node* parent, std::string_view file, float x, float y) {
    return createSprite(parent, file, Vec2{x, y}, 0);
}

Sprite* createSprite(Node* parent, std::string_view file, Vec2 position) {
    return createSprite(parent, file, position, 0);
}

Sprite* createSprite(Node* parent, std::string_view file, float x, float y, int z) {
    return createSprite(parent, file, Vec2{x, y}, z);
}

void ScaleInOutEffect(Node* node) {
    if (node == nullptr) return;
    // The scale at the time of the call becomes the resting scale, so call this while the node is
    // at rest. Both steps go to absolute values, so repeating them does not drift: from 1.5 it
    // runs 1.5, 1.6, 1.5 and so on.
    float sx = node->scaleX(), sy = node->scaleY();
    auto* pulse =
        sequence(scaleTo(kPulseStep, sx + kScaleEffectAmount, sy + kScaleEffectAmount), scaleTo(kPulseStep, sx, sy));
    node->run(tagged(repeatForever(pulse), kScaleEffectTag));
}

void ScaleInOutEffectOnce(Node* node) {
    if (node == nullptr) return;
    float sx = node->scaleX(), sy = node->scaleY();
    auto* squeeze = sequence(scaleTo(kSqueezeStep, sx - kScaleEffectAmount, sy - kScaleEffectAmount),
                             scaleTo(kSqueezeStep, sx, sy));
    // Shares its tag with the endless pulse, so a lookup or stop by kScaleEffectTag does not tell
    // the two apart.
    node->run(tagged(squeeze, kScaleEffectTag));
}

AudioEngine* sound() {
    Director* director = Director::get();
    return director != nullptr ? director->audio() : nullptr;
}

void TapSound() {
    if (AudioEngine* audio = sound()) audio->playEffect("tap button.mp3");
}

const char* anyPraise() {
    static constexpr const char* kPraise[] = {"favourite one.mp3", "lovely.mp3",    "marvelous.mp3",
                                              "nice.mp3",          "superb.mp3",    "too good.mp3",
                                              "very good.mp3",     "wonderful.mp3", "wow.mp3"};
    // The remainder is taken by the array's own size, so the index stays within 0 to 8 and a new
    // file name needs no other change. A draw of 20 gives 20 % 9 = 2, "marvelous.mp3".
    return kPraise[random32() % std::size(kPraise)];
}

// Finds the single conversion, checks it, prints n through that piece alone and copies the text on
// both sides. For "Level%d" and 7 the conversion starts at 5 and ends at 6, giving "Level" + "7".
// The pattern as a whole never reaches snprintf, so a stray conversion cannot read an argument
// that was not passed.
std::string getFormatedString(std::string_view format, int n) {
    size_t conversion = std::string_view::npos;
    for (size_t at = format.find('%'); at != std::string_view::npos; at = format.find('%', at + 1)) {
        // An escaped percent is stepped over as a pair; otherwise its second '%' would be taken
        // for the start of a conversion.
        if (at + 1 < format.size() && format[at + 1] == '%') {
            ++at;
            continue;
        }
        // format.size() is no valid start, so it serves as the mark for "too many", and a third
        // conversion leaves it there. The check further down refuses it.
        if (conversion != std::string_view::npos)
            conversion = format.size();  // a second one
        else
            conversion = at;
    }
    std::string text;
    // The literal text around the number keeps its "%%" as printf would give it: one '%'.
    auto literal = [&text](std::string_view part) {
        for (size_t i = 0; i < part.size(); ++i) {
            text += part[i];
            if (part[i] == '%' && i + 1 < part.size() && part[i + 1] == '%') ++i;
        }
    };
    // With no number to fill in, "%%" still shrinks to one '%': "100%%" becomes "100%".
    if (conversion == std::string_view::npos) {
        literal(format);
        return text;
    }
    size_t end = conversion + 1;
    // Stops at letters of other conversions too, so that "%s" ends at its own 's' and is refused,
    // instead of running on to some later 'd'.
    while (end < format.size() && std::string_view("diouxXcsfFeEgGaApn").find(format[end]) == std::string_view::npos) {
        ++end;
    }
    if (conversion == format.size() || end == format.size() ||
        !isIntegerConversion(format.substr(conversion, end + 1 - conversion))) {
        // A string_view need not end in a null character, so the length is passed along with the
        // pointer.
        logError("name pattern \"%.*s\" needs exactly one integer in it", static_cast<int>(format.size()),
                 format.data());
        return std::string(format);
    }
    // Copied into a string because snprintf needs a terminated format, which a piece of a view
    // does not have.
    std::string conversionText(format.substr(conversion, end + 1 - conversion));
    char number[64];
    std::snprintf(number, sizeof number, conversionText.c_str(), n);
    literal(format.substr(0, conversion));
    text += number;
    literal(format.substr(end + 1));
    return text;
}

float GetAnimationDuration(SkeletonNode* node, std::string_view animation) {
    // A null node or one without data also gives 0, so a caller cannot tell these from a missing
    // name.
    if (node == nullptr || !node->hasData()) return 0;
    for (const skeleton::Animation& candidate : node->data()->animations) {
        if (candidate.name == animation) return candidate.duration;
    }
    return 0;
}

SkeletonNode* createSkeletonAnimation(Node* parent, std::string_view skeletonFile, std::string_view atlasFile,
                                      float scale, Vec2 position, int z) {
    SkeletonNode* node = skeleton_cache::load(skeletonFile, atlasFile, 1.0f);
    // Unlike createSprite, this applies no layout scale, even under a layer; a caller that wants
    // it must include it in `scale`.
    node->setScale(scale);
    node->setPosition(position);
    if (parent != nullptr) parent->addChild(node, z);
    return node;
}

}  // namespace velmora
