/*
 * Translates between messages and the bytes of the server link, and keeps no state of its own.
 * Outwards, EncodeMsg writes the two codes and the value, and EncodePacket puts the length in
 * front; inwards, DecodePacket cuts a body from the growing cache and DecodeMsg takes it apart.
 * Broken framing throws, whereas a received value that cannot be read merely becomes none.
 */
#include "net/EncodeTool.h"

#include <array>
#include <bit>
#include <cstring>

#include "net/ServerProtocol.h"
#include "platform/Nrbf.h"

namespace qiluan {
namespace {

static_assert(std::endian::native == std::endian::little, "integers are copied to and from the wire as they are");

constexpr size_t IntSize = sizeof(int32_t);
constexpr size_t CodesSize = 2 * IntSize;

void AppendInt(std::string& bytes, int32_t number) { bytes.append(reinterpret_cast<const char*>(&number), IntSize); }

int32_t ReadInt(std::string_view bytes, size_t offset) {
  int32_t number = 0;
  // Copied rather than cast, because the bytes may lie at any alignment. Nothing is checked here:
  // callers make sure that four bytes follow the offset.
  std::memcpy(&number, bytes.data() + offset, IntSize);
  return number;
}

/// The only classes that bytes from the network can make.
std::span<const Type* const> WireRecords() {
  // ReadNrbf gets this as its list of permitted classes, so a new wire record has to be added here
  // before it can be received. The array is static because the returned span only points to it.
  static const std::array types{&TypeOf<LoginDataDto>(),          &TypeOf<UserKuaiSuRegisterResDataDto>(),
                                &TypeOf<AnnoDataDto>(),           &TypeOf<AnnoMsg>(),
                                &TypeOf<QLAllHuoBanDataMapDto>(), &TypeOf<QLUserAllPropIDListDto>(),
                                &TypeOf<UserAttribute01Dto>(),    &TypeOf<XiuLianAttributeDto>()};
  return types;
}

}  // namespace

std::string EncodeTool::EncodePacket(std::string_view data) {
  if (data.size() > MaxBodySize) throw Error("a body of {} bytes is too long for a frame", data.size());
  std::string frame;
  // The length counts the body alone, not its own four bytes: a message without a value has a body
  // of 8 bytes and a frame of 12.
  AppendInt(frame, static_cast<int32_t>(data.size()));
  return frame.append(data);
}

std::optional<std::string> EncodeTool::DecodePacket(std::string& cache) {
  if (cache.size() < IntSize) return std::nullopt;
  const int32_t length = ReadInt(cache, 0);
  // Must come before the size comparison, where a negative length would turn into a huge unsigned
  // one and the cache would wait for it without end.
  if (length < 0 || length > MaxBodySize) throw Error("{} is no length of a frame", length);
  // With a length of 8 and 10 bytes cached, only 6 of the body are there; the cache is left
  // untouched until more arrive.
  if (cache.size() - IntSize < static_cast<size_t>(length)) return std::nullopt;
  std::string body = cache.substr(IntSize, length);
  cache.erase(0, IntSize + length);
  return body;
}

std::string EncodeTool::EncodeMsg(const NetMsg& msg) {
  std::string body;
  AppendInt(body, msg.opCode);
  AppendInt(body, msg.subCode);
  if (msg.value.IsNone()) return body;
  const auto value = EncodeObj(msg.value);
  // EncodeObj reports a failure as nothing, which is also what it gives for none. Without this
  // check the message would go out looking as if it had no value.
  if (!value) throw Error("its value cannot be serialised");
  return body.append(*value);
}

NetMsg EncodeTool::DecodeMsg(std::string_view body) {
  if (body.size() < CodesSize) throw Error("a body of {} bytes is too short for a message", body.size());
  return {ReadInt(body, 0), ReadInt(body, IntSize), DecodeObj(body.substr(CodesSize))};
}

std::optional<std::string> EncodeTool::EncodeObj(const Value& value) {
  if (value.IsNone()) return std::nullopt;
  try {
    return WriteNrbf(value);
  } catch (const std::exception& failure) {
    LogInfo("{}", failure.what());
    return std::nullopt;
  }
}

Value EncodeTool::DecodeObj(std::string_view bytes) {
  if (bytes.empty()) return {};
  try {
    return ReadNrbf(bytes, WireRecords());
  } catch (const std::exception& failure) {
    // The message keeps its codes and still reaches its handler, where IntOf, TextOf or RecordOf
    // then throws for the missing value.
    LogInfo("二进制序列化成类失败:{}", failure.what());
    return {};
  }
}

}  // namespace qiluan
