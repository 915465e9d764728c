#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace qiluan {

/// Anything with an identity that can be referred to by a `Handle`: nodes, components, assets, managers, windows.
/// Objects and their handles belong to one thread.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Unique in the process, and larger for a younger object.
  int InstanceId() const { return anchor_->id; }

 private:
  friend class AnyHandle;

  /// Outlives the object for as long as a handle points at it.
  struct Anchor {
    Object* object;
    int id;
    int holders;
  };

  Anchor* anchor_;
};

/// What all handles are made of, for code that works on any of them.
class AnyHandle {
 public:
  AnyHandle() = default;
  explicit AnyHandle(const Object* object) : AnyHandle(object ? object->anchor_ : nullptr) {}
  AnyHandle(const AnyHandle& other) : AnyHandle(other.anchor_) {}
  AnyHandle(AnyHandle&& other) noexcept : anchor_(std::exchange(other.anchor_, nullptr)) {}
  AnyHandle& operator=(AnyHandle other) noexcept {
    std::swap(anchor_, other.anchor_);
    return *this;
  }
  ~AnyHandle() {
    if (anchor_ && --anchor_->holders == 0) delete anchor_;
  }

  explicit operator bool() const { return GetObject() != nullptr; }
  Object* GetObject() const { return anchor_ ? anchor_->object : nullptr; }

  /// The object's id, also after its destruction; 0 for a handle that was never given one.
  int InstanceId() const { return anchor_ ? anchor_->id : 0; }

  /// A destroyed object's handles still equal each other, and no other.
  friend bool operator==(const AnyHandle& a, const AnyHandle& b) { return a.anchor_ == b.anchor_; }

 protected:
  [[noreturn]] void ThrowEmpty(const std::type_info& type) const;

 private:
  explicit AnyHandle(Object::Anchor* anchor) : anchor_(anchor) {
    if (anchor_) ++anchor_->holders;
  }

  Object::Anchor* anchor_ = nullptr;
};

/// A weak reference to an `Object`. It tests false once the object is destroyed, and using it then throws.
template <class T>
class Handle : public AnyHandle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : AnyHandle(object) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Handle(const Handle<Derived>& other) : AnyHandle(other) {}

  /// The object, or null. Keep the handle, never this pointer.
  T* Get() const { return static_cast<T*>(GetObject()); }

  T* operator->() const {
    if (!*this) ThrowEmpty(typeid(T));
    return Get();
  }
  T& operator*() const { return *operator->(); }

  /// The same object as another class; empty when it isn't one.
  template <class Other>
  Handle<Other> As() const {
    return dynamic_cast<Other*>(GetObject());
  }
};

}  // namespace qiluan
