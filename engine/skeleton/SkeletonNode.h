#pragma once
// A node that shows a rig and plays its animations on numbered tracks. Many nodes may share one SkeletonData
// (the game keeps each rig's data for the whole run); each node has its own pose and tracks. The rig's origin is
// at the node's position; its pictures draw with the node's colour and displayed opacity. A node made from files
// that cannot be loaded is an empty stand-in: it draws nothing and knows no animation.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationPlayer.h"

namespace velmora {

class Texture;

class SkeletonNode : public Node {
public:
    // Autoreleased. Reads the atlas and then the skeleton through the assets, lengths times `scale`.
    static SkeletonNode* createFromFiles(std::string_view skeletonFile, std::string_view atlasFile, float scale = 1);
    // Autoreleased; shares `data` (null gives the empty stand-in).
    static SkeletonNode* createWithData(std::shared_ptr<const skeleton::SkeletonData> data);

    bool hasData() const { return data_ != nullptr; }
    const std::shared_ptr<const skeleton::SkeletonData>& data() const { return data_; }

    // Replaces what `track` plays; false (and nothing changes) when the rig has no animation of that name.
    bool setAnimation(int track, std::string_view name, bool loop);
    // Queues behind what `track` holds; it starts `delay` seconds after the last one has played to its end.
    bool addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void clearTrack(int track);
    // Stops every track: the rig stands in its set-up pose, as it does before any animation.
    void showSetupPose();
    // Seconds the named animation lasts; 0 when the rig has none of that name.
    float animationDuration(std::string_view name) const;
    // The animation `track` shows now, or null.
    const skeleton::Animation* currentAnimation(int track) const;

    void setTimeScale(float scale);
    float timeScale() const;
    // Called after the frame in which a track's animation reached its end (every cycle when it loops).
    void setCompletionListener(std::function<void(int track, const skeleton::Animation&)> listener);

    // The pose as it will be drawn, in the rig's own space; null for the stand-in.
    const skeleton::SkeletonPose* pose() const;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world) override;

protected:
    explicit SkeletonNode(std::shared_ptr<const skeleton::SkeletonData> data);

private:
    void refreshPose() const;
    void loadPages();

    std::shared_ptr<const skeleton::SkeletonData> data_;
    // Null for the stand-in; mutable so that a look at the pose can bring it up to date.
    mutable std::unique_ptr<skeleton::SkeletonPose> pose_;
    std::unique_ptr<skeleton::AnimationPlayer> player_;
    mutable bool poseStale_ = true;
    std::vector<Ptr<Texture>> pages_;  // loaded on entering the scene, or at the first draw
    bool pagesLoaded_ = false;
    std::vector<skeleton::PosedQuad> quads_;  // reused from frame to frame
    std::vector<Quad> vertices_;
};

}  // namespace velmora
