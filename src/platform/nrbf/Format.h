#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "base/Type.h"
#include "platform/Nrbf.h"

// The vocabulary of MS-NRBF, shared by its reader and its writer.

namespace qiluan::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

enum class RecordType : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class Primitive : uint8_t {
  None = 0,  ///< No code of the format: the value is a record of its own.
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

enum class ArrayShape : uint8_t { Single, Jagged };

inline constexpr int MajorVersion = 1;
inline constexpr int MinorVersion = 0;

inline constexpr std::string_view ListClassPrefix = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view ListItems = "_items";
inline constexpr std::string_view ListSize = "_size";
inline constexpr std::string_view ListVersion = "_version";
inline constexpr std::string_view BoxedMember = "m_value";
inline constexpr std::string_view EnumMember = "value__";

/// How variables of one kind are stored.
struct PrimitiveForm {
  Primitive code = Primitive::None;
  size_t size = 0;
  std::string_view className;
};

constexpr PrimitiveForm FormOf(Kind kind) {
  switch (kind) {
    case Kind::Bool:
      return {Primitive::Boolean, 1, "System.Boolean"};
    case Kind::Int32:
      return {Primitive::Int32, 4, "System.Int32"};
    case Kind::UInt32:
      return {Primitive::UInt32, 4, "System.UInt32"};
    case Kind::Int64:
      return {Primitive::Int64, 8, "System.Int64"};
    case Kind::Float:
      return {Primitive::Single, 4, "System.Single"};
    case Kind::Double:
      return {Primitive::Double, 8, "System.Double"};
    default:
      return {};
  }
}

inline std::string_view LibraryOf(const Type& type) {
  return type.binaryLibrary.empty() ? ClientLibrary : std::string_view(type.binaryLibrary);
}

}  // namespace qiluan::nrbf
