/*
 * Keeps a queue of entries per track, moves their clocks on and writes each track's current frame
 * into a pose. The front entry is the one playing; the one behind it carries `startsAt`, measured
 * on the front entry's clock, and later ones are timed as they move up. update() swaps entries,
 * collects finished animations and then reports them, while apply() only reads the clocks, so a
 * new frame shows after update() and then apply(). A track in the map holds at least one entry,
 * which is why front() is called without a check.
 */
#include "engine/skeleton/AnimationPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::skeleton {

namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

// The value of a keyed timeline at `time`; false before its first key, where the set-up value holds.
bool sample(const Timeline& timeline, float time, float out[4], size_t& keyIndex) {
    const std::vector<Key>& keys = timeline.keys;
    if (time < keys.front().time) return false;
    // The last key at or before `time`.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // Keys at the same time make a jump: with keys at 0, 1 and 1 and `time` 1, the search runs to
    // the end and the third key is taken. Since `after` is strictly later than `time`, the
    // division below cannot be by zero.
    keyIndex = static_cast<size_t>(after - keys.begin()) - 1;
    const Key& key = keys[keyIndex];
    std::copy(key.value, key.value + 4, out);
    if (after == keys.end()) return true;
    float fraction = key.curve.at((time - key.time) / (after->time - key.time));
    for (int i = 0; i < 4; ++i) out[i] += (after->value[i] - key.value[i]) * fraction;
    return true;
}

void applyAnimation(const Animation& animation, float time, SkeletonPose& pose) {
    const SkeletonData& data = pose.data();
    for (const Timeline& timeline : animation.timelines) {
        float v[4];
        size_t key = 0;
        // Skipping leaves in place what a lower track wrote to this target.
        if (!sample(timeline, time, v, key)) continue;
        // Rotation and translation are added to the set-up pose and scale multiplies it, while
        // attachment and colour replace the value outright.
        switch (timeline.kind) {
            case Timeline::kRotate:
                pose.bones()[timeline.target].rotation = data.bones[timeline.target].rotation + v[0];
                break;
            case Timeline::kTranslate:
                pose.bones()[timeline.target].x = data.bones[timeline.target].x + v[0];
                pose.bones()[timeline.target].y = data.bones[timeline.target].y + v[1];
                break;
            case Timeline::kScale:
                pose.bones()[timeline.target].scaleX = data.bones[timeline.target].scaleX * v[0];
                pose.bones()[timeline.target].scaleY = data.bones[timeline.target].scaleY * v[1];
                break;
            case Timeline::kAttachment:
                pose.slots()[timeline.target].attachment = timeline.attachments[key];
                break;
            case Timeline::kColor:
                pose.slots()[timeline.target].color = {v[0], v[1], v[2], v[3]};
                break;
        }
    }
}

}  // namespace

AnimationPlayer::AnimationPlayer(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationPlayer::Entry AnimationPlayer::makeEntry(const Animation* animation, bool loop, float delay) {
    Entry entry;
    entry.animation = animation;
    entry.loop = loop;
    entry.delay = std::max(delay, 0.0f);
    // A looping animation of no length has no cycle to end.
    entry.nextEnd = !animation || (loop && animation->duration <= 0) ? kNever : animation->duration;
    return entry;
}

bool AnimationPlayer::setAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = data_->findAnimation(name);
    if (!animation) return false;
    // Reached only once the name is known, since indexing the map creates the track.
    std::deque<Entry>& entries = tracks_[track];
    entries.clear();
    entries.push_back(makeEntry(animation, loop, 0));
    return true;
}

bool AnimationPlayer::queueAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = data_->findAnimation(name);
    if (!animation) return false;
    std::deque<Entry>& entries = tracks_[track];
    // On an empty track the delay runs on an empty stretch that shows nothing.
    if (entries.empty()) entries.push_back(makeEntry(nullptr, false, 0));
    entries.push_back(makeEntry(animation, loop, delay));
    // Only the entry directly behind the front is timed here; one further back gets its start when
    // update() moves it up.
    if (entries.size() == 2) scheduleNext(entries);
    return true;
}

void AnimationPlayer::clearTrack(int track) {
    tracks_.erase(track);
}

void AnimationPlayer::clearTracks() {
    tracks_.clear();
}

void AnimationPlayer::scheduleNext(std::deque<Entry>& entries) {
    if (entries.size() < 2) return;
    const Entry& current = entries[0];
    float end = current.time;
    // A loop of length 2 at time 4.5 has its next end at 6, so a delay of 0.5 gives 6.5. A single
    // play past its end counts from now: length 1 at time 3 gives 3.5.
    if (current.animation && current.loop && current.nextEnd != kNever) end = current.nextEnd;
    if (current.animation && !current.loop) end = std::max(current.animation->duration, current.time);
    entries[1].startsAt = end + entries[1].delay;
}

void AnimationPlayer::advanceTo(int track, Entry& entry, float time, std::vector<Completion>& done) {
    entry.time = std::max(entry.time, time);
    // An empty stretch has an infinite end and returns here, so `animation` is not null below.
    if (entry.time < entry.nextEnd) return;
    done.push_back({track, entry.animation});
    if (!entry.loop) {
        entry.nextEnd = kNever;
        return;
    }
    // One report however many cycles a long step crossed; the next end is the one after the current time.
    float length = entry.animation->duration;
    // With length 2, end 2 and time 7, floor(2.5 + 1) is 3 and the end moves to 8; at exactly time
    // 6 it also becomes 8. The next line covers rounding that leaves the end at or behind the
    // clock.
    entry.nextEnd += length * std::floor((entry.time - entry.nextEnd) / length + 1);
    if (entry.nextEnd <= entry.time) entry.nextEnd = entry.time + length;
}

void AnimationPlayer::update(float dt) {
    float step = std::max(dt, 0.0f) * timeScale_;
    std::vector<Completion> done;
    for (auto& [track, entries] : tracks_) {
        float remaining = step;
        while (true) {
            Entry& current = entries.front();
            if (entries.size() > 1 && entries[1].startsAt - current.time <= remaining) {
                float startsAt = entries[1].startsAt;
                // From time 1.9 with a start at 2 and a step of 0.25, 0.15 is left for the next
                // entry. pop_front() then invalidates `current`, so the loop fetches the front
                // again.
                remaining -= std::max(startsAt - current.time, 0.0f);
                advanceTo(track, current, startsAt, done);
                entries.pop_front();
                scheduleNext(entries);
                continue;
            }
            advanceTo(track, current, current.time + remaining, done);
            break;
        }
    }
    if (done.empty() || !onComplete) return;
    // Reported after every track has moved, so that a listener may change the tracks freely.
    auto listener = onComplete;
    // The copy keeps the function alive if a listener replaces `onComplete`; the animations belong
    // to `data_`, so clearing a track does not free them.
    for (const Completion& completion : done) listener(completion.track, *completion.animation);
}

float AnimationPlayer::frameTime(const Entry& entry) {
    float length = entry.animation->duration;
    if (entry.loop && length > 0) return std::fmod(entry.time, length);
    return std::min(entry.time, length);
}

void AnimationPlayer::apply(SkeletonPose& pose) const {
    pose.setToSetupPose();
    for (const auto& [track, entries] : tracks_) {
        const Entry& current = entries.front();
        if (current.animation) applyAnimation(*current.animation, frameTime(current), pose);
    }
}

const Animation* AnimationPlayer::current(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.front().animation;
}

float AnimationPlayer::trackTime(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? 0 : it->second.front().time;
}

}  // namespace velmora::skeleton
