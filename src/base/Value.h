#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "base/Object.h"
#include "base/Ref.h"
#include "base/TypeOf.h"

namespace qiluan {

/// A value whose kind is known only at run time: none, an integer, a text, a shared record or an object. It is what
/// a message carries, what a window is opened with, and what a caller passes along to its own callback.
class Value {
 public:
  struct Record {
    friend bool operator==(const Record&, const Record&) = default;

    const Type* type;
    std::shared_ptr<void> data;
  };

  Value() = default;
  Value(std::nullptr_t) {}
  Value(int number) : content_(number) {}
  Value(std::string text) : content_(std::move(text)) {}
  Value(const char* text) : Value(std::string(text)) {}
  Value(Record record) : content_(std::move(record)) {}
  template <class T>
  Value(const Ref<T>& record) {
    if (record) content_ = Record{&TypeOf<T>(), record.Shared()};
  }
  template <class T>
  Value(const Handle<T>& object) : content_(Handle<Object>(object)) {}

  bool IsNone() const { return std::holds_alternative<std::monostate>(content_); }

  // Each of these is null or empty when the value is of another kind.
  const int* AsInt() const { return std::get_if<int>(&content_); }
  const std::string* AsText() const { return std::get_if<std::string>(&content_); }
  const Record* AsAnyRecord() const { return std::get_if<Record>(&content_); }
  template <class T>
  Ref<T> AsRecord() const {
    const Record* record = AsAnyRecord();
    void* data = record ? record->type->CastTo(TypeOf<T>(), record->data.get()) : nullptr;
    return data ? Ref<T>(std::shared_ptr<T>(record->data, static_cast<T*>(data))) : nullptr;
  }
  Handle<Object> AsObject() const {
    const auto* object = std::get_if<Handle<Object>>(&content_);
    return object ? *object : nullptr;
  }

  /// Records and objects are equal when they are the same one.
  friend bool operator==(const Value&, const Value&) = default;

 private:
  std::variant<std::monostate, int, std::string, Record, Handle<Object>> content_;
};

}  // namespace qiluan
