#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Generational handle of a live object: index 0 is null, a stale generation reads as gone.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

/// Anything that can be destroyed and weakly referenced.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The handle weak references hold.
    ObjectId id() const { return id_; }
    /// True once destruction has been asked for (it happens at the end of the frame).
    bool destroyRequested() const { return destroyRequested_; }

    /// The live object behind a handle, or null.
    static Object* lookup(ObjectId id);

private:
    friend class Engine;
    ObjectId id_;
    bool destroyRequested_ = false;
};

/// Weak reference: reads as empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    /// The target, or null when it was never set or has been destroyed.
    T* get() const {
        Object* object = Object::lookup(id_);
        return object ? static_cast<T*>(object) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { id_ = {}; }

private:
    ObjectId id_;
};

}  // namespace engine
