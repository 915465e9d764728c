#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/Value.h"

// MS-NRBF, the binary format of tables and of message values, for any described class. Any thread may use it.
//
// A class is stored under its `binaryName` in its `binaryLibrary` (the library's full name), and a member under its
// own `binaryName`. Members are truth values, numbers, enumerations, texts, records and lists of these. A `Ref` or an
// optional text or list keeps a null; a plain text or list reads it as empty, and a list of plain records skips it.

namespace qiluan {

/// The library of the classes that name none.
inline constexpr std::string_view ClientLibrary = "GameClient, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// The stream of an integer, a text or a record. Throws for what the format cannot carry, such as an event.
std::string WriteNrbf(View root);
/// The same; none is a stream without objects.
std::string WriteNrbf(const Value& root);

/// The value in a stream: none, an integer, a text, or a record of one of the `allowed` classes. Below the root it
/// builds only what the root's members declare. Members that a class lacks are skipped, and those that the stream lacks
/// keep their defaults. Any other stream throws an error that says what is wrong, at a cost in proportion to its size.
Value ReadNrbf(std::string_view bytes, std::span<const Type* const> allowed);

/// As `ReadNrbf`, for a stream that must hold a record of `type`, or nothing.
Value ReadNrbfRecord(std::string_view bytes, const Type& type);

template <class T>
Ref<T> ReadNrbf(std::string_view bytes) {
  return ReadNrbfRecord(bytes, TypeOf<T>()).template AsRecord<T>();
}

}  // namespace qiluan
