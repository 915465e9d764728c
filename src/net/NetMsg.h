#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>

#include "base/Error.h"
#include "base/Value.h"

namespace qiluan {

/// One message between client and server. Its value is none, an integer, a text or a wire record.
struct NetMsg {
  NetMsg() = default;
  NetMsg(int opCode, int subCode, Value value = {}) : opCode(opCode), subCode(subCode), value(std::move(value)) {}

  void Change(int newOpCode, int newSubCode, Value newValue) { *this = {newOpCode, newSubCode, std::move(newValue)}; }

  friend bool operator==(const NetMsg&, const NetMsg&) = default;

  int opCode = 0;
  int subCode = 0;
  Value value;
  DESCRIBE(NetMsg, (), opCode, subCode, value)
};

/// The text that most messages carry: `JoinFields(1001, "a", 5)` is "1001;a;5".
template <class First, class... Rest>
std::string JoinFields(const First& first, const Rest&... rest) {
  return (fmt::format("{}", first) + ... + fmt::format(";{}", rest));
}

// A message's value as the kind that its subcode calls for. Each throws when it is of another kind, absent or a null
// text, which abandons the message: its dispatcher logs that and goes on with the next.

int IntOf(const Value& value);
const std::string& TextOf(const Value& value);
const std::string& TextOf(const std::optional<std::string>& member);

template <class Record>
const Record& RecordOf(const Value& value) {
  const Ref<Record> record = value.AsRecord<Record>();
  if (!record) throw Error("the value is no {}", TypeOf<Record>().name);
  return *record;
}

}  // namespace qiluan
