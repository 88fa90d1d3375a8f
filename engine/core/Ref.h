#pragma once
// Reference counting for everything the scene graph shares. A new object starts with one count that its creator owns;
// `autorelease()` hands that count to the pool, which gives it back at the end of the frame. A `Ptr<T>` holds a count;
// a plain pointer only looks.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace velmora {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++count_; }
    void release();
    // Gives the creator's count to the current pool; returns this for chaining.
    Ref* autorelease();
    uint32_t referenceCount() const { return count_; }

protected:
    Ref() = default;

private:
    uint32_t count_ = 1;
};

// Autoreleases a freshly made object and returns it with its own type (for create functions).
template <class T>
T* autoreleased(T* object) {
    if (object) object->autorelease();
    return object;
}

// A counted handle: holds one count on its object for as long as it lives.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ptr(const Ptr<U>& o) : Ptr(o.get()) {}
    ~Ptr() {
        if (p_) p_->release();
    }
    Ptr& operator=(Ptr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    operator T*() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { Ptr().swap(*this); }
    void swap(Ptr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

// Holds the autoreleased objects of one frame. The director drains the pool after each frame; a test may drain it.
class AutoreleasePool {
public:
    static AutoreleasePool& current();
    void add(Ref* object);
    void drain();
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> objects_;
};

}  // namespace velmora
