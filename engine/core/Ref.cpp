/*
 * Deletes an object when its last count is released, and keeps autoreleased counts in one
 * program-wide pool until drain() gives them back.
 */
#include "engine/core/Ref.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace velmora {

Ref::~Ref() = default;

void Ref::release() {
    if (!check(count_ > 0, "release of an object without references")) return;
    if (--count_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    objects_.push_back(object);
}

void AutoreleasePool::drain() {
    // Releasing may free objects whose destructors autorelease others; keep going until the pool stays empty.
    std::vector<Ref*> batch;
    while (!objects_.empty()) {
        // The swap keeps the loop below off objects_, which add() may reallocate while a
        // destructor runs.
        batch.swap(objects_);
        for (Ref* r : batch) r->release();
        batch.clear();
    }
}

// Does not see objects a running drain() has already swapped out.
bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace velmora
