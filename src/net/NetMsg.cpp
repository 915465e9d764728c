/*
 * Reads a message's value as the kind a handler expects, and throws rather than make up a default.
 */
#include "net/NetMsg.h"

namespace qiluan {

int IntOf(const Value& value) {
  if (!value.AsInt()) throw Error("the value is no integer");
  return *value.AsInt();
}

const std::string& TextOf(const Value& value) {
  if (!value.AsText()) throw Error("the value is no text");
  return *value.AsText();
}

// The returned text is the member itself, so it lives no longer than the record.
const std::string& TextOf(const std::optional<std::string>& member) {
  if (!member) throw Error("a text of the record is null");
  return *member;
}

}  // namespace qiluan
