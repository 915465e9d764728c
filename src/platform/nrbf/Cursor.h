#pragma once

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/nrbf/Format.h"

namespace qiluan::nrbf {

/// Throws the error for a bad stream.
[[noreturn]] void Refuse(std::string_view reason);

/// A place in a stream, from which it reads the format's smallest parts. It never reads past the end.
class Cursor {
 public:
  explicit Cursor(std::string_view rest) : rest_(rest) {}

  std::string_view Rest() const { return rest_; }

  std::string_view Take(size_t size) {
    if (size > rest_.size()) Refuse("the stream is truncated");
    const std::string_view bytes(rest_.data(), size);
    rest_.remove_prefix(size);
    return bytes;
  }

  template <class T>
  T Read() {
    T value;
    std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
    return value;
  }

  int ReadCount() {
    const int count = Read<int>();
    if (count < 0) Refuse("a count is negative");
    return count;
  }

  /// A text after its length, which takes seven bits a byte.
  std::string_view ReadText() {
    size_t size = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const size_t byte = Read<uint8_t>();
      size |= (byte & 0x7f) << shift;
      if (byte < 0x80) return Take(size);
    }
    Refuse("a text's length is malformed");
  }

  Primitive ReadPrimitiveCode() {
    const auto code = Read<Primitive>();
    if (code == Primitive::None) Refuse("a primitive type is unknown");
    return code;
  }

  std::string_view ReadPrimitive(Primitive code) {
    using enum Primitive;
    switch (code) {
      case Boolean:
      case Byte:
      case SByte:
        return Take(1);
      case Int16:
      case UInt16:
        return Take(2);
      case Int32:
      case UInt32:
      case Single:
        return Take(4);
      case Int64:
      case UInt64:
      case Double:
      case TimeSpan:
      case DateTime:
        return Take(8);
      case Decimal:
        return ReadText();
      case Char:
        return Take(std::max(1, std::countl_one(Cursor(*this).Read<uint8_t>())));
      default:
        Refuse("a primitive type is unknown");
    }
  }

 private:
  std::string_view rest_;
};

}  // namespace qiluan::nrbf
