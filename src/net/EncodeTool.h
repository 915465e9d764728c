#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/NetMsg.h"

namespace qiluan {

/// The codec of the server link. A frame is a length and a body; a body is the opcode, the subcode and, unless there
/// is none, the value in MS-NRBF. Any thread may use it.
class EncodeTool {
 public:
  static constexpr int MaxBodySize = 16 << 20;

  /// The frame of a body. Throws when that is too long.
  static std::string EncodePacket(std::string_view data);
  /// Cuts one body off the front of `cache`, once its frame is complete. Throws when the length is negative or too
  /// large, after which the stream cannot be framed any more.
  static std::optional<std::string> DecodePacket(std::string& cache);

  /// Throws when the value cannot be serialised.
  static std::string EncodeMsg(const NetMsg& msg);
  /// Throws when the body is too short for its two codes.
  static NetMsg DecodeMsg(std::string_view body);

  static std::optional<std::string> EncodeObj(const Value& value);
  /// An integer, a text or a wire record. Any other stream gives no value.
  static Value DecodeObj(std::string_view bytes);

  static std::string EncodeFrame(const NetMsg& msg) { return EncodePacket(EncodeMsg(msg)); }
};

}  // namespace qiluan
