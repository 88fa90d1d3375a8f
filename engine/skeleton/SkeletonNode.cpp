/*
 * Plays a rig's animations as a scene node and draws the posed result. Updates and track changes
 * only move the player and mark the pose stale; the bones are worked out when a draw or a caller
 * asks for the pose. Drawing then collects the posed quads, tints them and sends them to the
 * renderer in runs that share an atlas page. A node without rig data is still valid: it draws
 * nothing and its playback calls have no effect.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonFiles.h"

namespace velmora {

namespace {

uint8_t channel(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

SkeletonNode* SkeletonNode::createFromFiles(std::string_view skeletonFile, std::string_view atlasFile, float scale) {
    // A failed load passes null data on, so the caller still gets a node, just an empty one; null
    // comes back only when init fails.
    return createWithData(skeleton::loadSkeletonData(skeletonFile, skeleton::loadAtlas(atlasFile), scale));
}

SkeletonNode* SkeletonNode::createWithData(std::shared_ptr<const skeleton::SkeletonData> data) {
    auto* node = new SkeletonNode(std::move(data));
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    return autoreleased(node);
}

SkeletonNode::SkeletonNode(std::shared_ptr<const skeleton::SkeletonData> data) : data_(std::move(data)) {
    // Pose and player are made together or not at all, so a check of either one covers both.
    if (data_) {
        pose_ = std::make_unique<skeleton::SkeletonPose>(data_);
        player_ = std::make_unique<skeleton::AnimationPlayer>(data_);
    }
}

bool SkeletonNode::init() {
    if (!Node::init()) return false;
    scheduleUpdate();
    return true;
}

bool SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
    poseStale_ = true;
    return player_ && player_->setAnimation(track, name, loop);
}

bool SkeletonNode::addAnimation(int track, std::string_view name, bool loop, float delay) {
    poseStale_ = true;
    return player_ && player_->queueAnimation(track, name, loop, delay);
}

void SkeletonNode::clearTrack(int track) {
    poseStale_ = true;
    if (player_) player_->clearTrack(track);
}

void SkeletonNode::showSetupPose() {
    poseStale_ = true;
    if (player_) player_->clearTracks();
}

float SkeletonNode::animationDuration(std::string_view name) const {
    const skeleton::Animation* animation = data_ ? data_->findAnimation(name) : nullptr;
    return animation ? animation->duration : 0;
}

const skeleton::Animation* SkeletonNode::currentAnimation(int track) const {
    return player_ ? player_->current(track) : nullptr;
}

void SkeletonNode::setTimeScale(float scale) {
    if (player_) player_->setTimeScale(scale);
}

float SkeletonNode::timeScale() const {
    // Without a rig nothing is stored, so this stays 1 whatever was set.
    return player_ ? player_->timeScale() : 1;
}

void SkeletonNode::setCompletionListener(std::function<void(int, const skeleton::Animation&)> listener) {
    // There is one listener for all tracks: a new one replaces the last, and without a rig it is
    // dropped.
    if (player_) player_->onComplete = std::move(listener);
}

const skeleton::SkeletonPose* SkeletonNode::pose() const {
    refreshPose();
    return pose_.get();
}

// Const because it only brings cached state up to date; several changes between two reads cost one
// recalculation. The player must write the bones' local values before the world transforms are
// derived from them.
void SkeletonNode::refreshPose() const {
    if (!pose_ || !poseStale_) return;
    player_->apply(*pose_);
    pose_->updateWorldTransforms();
    poseStale_ = false;
}

void SkeletonNode::update(float dt) {
    if (!player_) return;
    poseStale_ = true;
    // A completion listener runs inside this call and may remove this node, so nothing touches it afterwards;
    // the rig's data stays alive until the listeners are done.
    std::shared_ptr<const skeleton::SkeletonData> keep = data_;
    player_->update(dt);
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    loadPages();
}

void SkeletonNode::loadPages() {
    if (pagesLoaded_ || !data_) return;
    Director* director = Director::get();
    if (!director) return;
    // Set only once a director exists, so an earlier call without one leaves the loading to be
    // tried again at the next draw.
    pagesLoaded_ = true;
    for (const skeleton::AtlasPage& page : data_->atlas->pages) {
        Texture* texture = director->textures().add(page.picture);
        if (texture && page.nearest) texture->setSmooth(false);
        // A failed picture still takes its place as null, because quads find their texture by page
        // index.
        pages_.emplace_back(texture);
    }
}

void SkeletonNode::draw(Renderer& renderer, const Affine& world) {
    if (!pose_) return;
    if (!pagesLoaded_) {
        // Drawn without having entered a scene (a capture). Uploading a page binds textures behind the batcher's
        // back: what is pending goes out first, and the batcher forgets what it thought was bound.
        renderer.invalidateState();
        loadPages();
    }
    refreshPose();
    pose_->collectQuads(quads_);
    const Color3B tint = displayedColor();
    const float opacity = displayedOpacity() / 255.0f;
    // Consecutive quads of one page go to the batcher together; a page whose picture is missing draws nothing.
    size_t first = 0;
    // Only neighbours are joined, which keeps the back-to-front order: pages 0, 0, 1, 0 make three
    // calls, not two.
    while (first < quads_.size()) {
        int page = quads_[first].page;
        vertices_.clear();
        size_t end = first;
        for (; end < quads_.size() && quads_[end].page == page; ++end) {
            const skeleton::PosedQuad& q = quads_[end];
            float alpha = q.color.a * opacity;
            // Colour is multiplied by alpha to suit the premultiplied blend below: full red with a
            // white tint at alpha 0.5 gives r 128 and a 128.
            uint8_t r = channel(q.color.r * tint.r / 255.0f * alpha), g = channel(q.color.g * tint.g / 255.0f * alpha),
                    b = channel(q.color.b * tint.b / 255.0f * alpha), a = channel(alpha);
            Quad out;
            // The batcher's order: lower-left, lower-right, upper-left, upper-right.
            constexpr int kCorner[4] = {0, 1, 3, 2};
            for (int i = 0; i < 4; ++i) {
                // Each corner takes two floats, so i = 2 picks corner 3 and reads the upper-left
                // point at 6 and 7.
                int k = kCorner[i] * 2;
                Vec2 p = world.apply({q.xy[k], q.xy[k + 1]});
                out.v[i] = {p.x, p.y, q.uv[k], q.uv[k + 1], r, g, b, a};
            }
            vertices_.push_back(out);
        }
        // The bounds check covers pages that were never loaded, when the list is still empty.
        if (Texture* texture = page < static_cast<int>(pages_.size()) ? pages_[page].get() : nullptr)
            renderer.drawQuads(vertices_.data(), vertices_.size(), texture, BlendFunc::kPremultiplied);
        first = end;
    }
}

}  // namespace velmora
