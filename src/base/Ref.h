#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace qiluan {

[[noreturn]] void ThrowMissingRecord(const std::type_info& type);

/// A record that several owners share and change, or none. Using an empty one throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(std::shared_ptr<T> record) : record_(std::move(record)) {}
  template <class Other>
  requires std::convertible_to<Other*, T*> Ref(const Ref<Other>& other) : record_(other.Shared()) {}

  explicit operator bool() const { return record_ != nullptr; }
  T* Get() const { return record_.get(); }
  const std::shared_ptr<T>& Shared() const { return record_; }

  T* operator->() const {
    if (!record_) ThrowMissingRecord(typeid(T));
    return record_.get();
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref&, const Ref&) = default;

 private:
  std::shared_ptr<T> record_;
};

/// A new record; `MakeRef<Row>(*row)` is a copy.
template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

}  // namespace qiluan
