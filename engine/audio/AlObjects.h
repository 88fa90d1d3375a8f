#pragma once

#include <AL/al.h>

#include <utility>

namespace velmora {

// Owns one OpenAL name of a kind (a buffer or a source) and deletes it once. A zero name owns nothing: that is
// what a failed alGen leaves, and every call on it is skipped by the code that holds it.
template <void (*Generate)(ALsizei, ALuint*), void (*Delete)(ALsizei, const ALuint*)>
class AlName {
public:
    AlName() = default;
    static AlName make() {
        AlName made;
        alGetError();
        ALuint name = 0;
        Generate(1, &name);
        if (alGetError() == AL_NO_ERROR) made.name_ = name;
        return made;
    }
    ~AlName() { reset(); }
    AlName(AlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    AlName& operator=(AlName&& other) noexcept {
        if (this != &other) {
            reset();
            name_ = std::exchange(other.name_, 0);
        }
        return *this;
    }
    AlName(const AlName&) = delete;
    AlName& operator=(const AlName&) = delete;

    ALuint get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }
    void reset() {
        if (name_ != 0) Delete(1, &name_);
        name_ = 0;
    }

private:
    ALuint name_ = 0;
};

inline void generateBuffers(ALsizei n, ALuint* names) {
    alGenBuffers(n, names);
}
inline void deleteBuffers(ALsizei n, const ALuint* names) {
    alDeleteBuffers(n, names);
}
inline void generateSources(ALsizei n, ALuint* names) {
    alGenSources(n, names);
}

using AlBuffer = AlName<generateBuffers, deleteBuffers>;
// A source is stopped and emptied before it goes, so the buffers it held can be deleted after it.
inline void stopAndDeleteSources(ALsizei n, const ALuint* names) {
    for (ALsizei i = 0; i < n; ++i) {
        alSourceStop(names[i]);
        alSourcei(names[i], AL_BUFFER, 0);
    }
    alDeleteSources(n, names);
}
using AlSource = AlName<generateSources, stopAndDeleteSources>;

inline ALenum pcmFormat(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

}  // namespace velmora
