#pragma once
// Plays a rig's animations on numbered tracks and poses a SkeletonPose from them.
// Each track plays one animation at a time and may hold a queue behind it. Tracks are applied over the set-up
// pose from the lowest number up, so a higher track overrides what a lower one keys. No blending between
// animations: a change is a cut, as the game's rigs are keyed to follow each other.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonPose.h"

namespace velmora::skeleton {

class AnimationPlayer {
public:
    explicit AnimationPlayer(std::shared_ptr<const SkeletonData> data);

    // Replaces what the track plays and empties its queue; the animation starts from its beginning.
    // False, and the track left as it was, when the rig has no animation of that name.
    bool setAnimation(int track, std::string_view name, bool loop);
    // Queues behind the track's last animation: it starts `delay` seconds after that one has played to its end
    // (a looping one: the end of the cycle it is in). On an empty track it starts after `delay`.
    bool queueAnimation(int track, std::string_view name, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();

    // Multiplies every step's time; 1 is normal speed, 0 freezes the pose. Negative values count as 0.
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    float timeScale() const { return timeScale_; }

    // Moves every track on by `dt` seconds (times the time scale). Time left over when an animation gives way
    // to the next carries into that one.
    void update(float dt);
    // Sets `pose` to the set-up pose with every track's current frame over it (world transforms not updated).
    void apply(SkeletonPose& pose) const;

    // The animation a track shows now, or null when it shows none.
    const Animation* current(int track) const;
    // Seconds the track's current animation has played, counting past its end while it holds its last pose.
    float trackTime(int track) const;

    // Called after an update in which a track's animation reached its end: once for an animation that does not
    // loop, at the end of every cycle for one that does. The listener may set or queue animations.
    std::function<void(int track, const Animation& animation)> onComplete;

private:
    struct Entry {
        const Animation* animation = nullptr;  // null: an empty stretch before the first queued animation
        bool loop = false;
        float delay = 0;
        float time = 0;
        float startsAt = 0;  // for the entry behind the current one: the current one's time when this one starts
        float nextEnd = 0;   // time at which it next reaches its end; infinite once a non-looping one has
    };
    struct Completion {
        int track;
        const Animation* animation;
    };

    static Entry makeEntry(const Animation* animation, bool loop, float delay);
    static void scheduleNext(std::deque<Entry>& entries);
    static void advanceTo(int track, Entry& entry, float time, std::vector<Completion>& done);
    static float frameTime(const Entry& entry);

    std::shared_ptr<const SkeletonData> data_;
    std::map<int, std::deque<Entry>> tracks_;
    float timeScale_ = 1;
};

}  // namespace velmora::skeleton
