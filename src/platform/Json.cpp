/*
 * Converts between JSON text and variables described by a `Type`, by recursion over the variable's
 * kind. Reading goes through the text twice: `Checker` first rejects malformed or too deeply
 * nested text, then the library builds a tree that `Read` copies into the variable, carrying a
 * path for its error messages. Writing needs no tree, as `Write` joins the text of the parts from
 * the bottom up. Both directions share one depth limit, which bounds their recursion.
 */
#include "platform/Json.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "base/Error.h"
#include "base/Strings.h"

namespace qiluan {
namespace {

using Json = nlohmann::json;

constexpr int MaxDepth = 64;

// A depth of 64 passes and 65 throws.
void CheckDepth(int depth) {
  if (depth > MaxDepth) throw Error("JSON is nested too deep");
}

/// Walks a text without building anything, to find what is wrong with it before memory is spent on it.
class Checker : public nlohmann::json_sax<Json> {
 public:
  explicit Checker(std::string_view text) : text_(text) {}

  // True tells the parser to go on. Scalars don't change the depth, so there is nothing to check
  // in them.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool key(string_t&) override { return true; }
  bool start_object(size_t) override { return Descend(1); }
  bool end_object() override { return Descend(-1); }
  bool start_array(size_t) override { return Descend(1); }
  bool end_array() override { return Descend(-1); }

  // The library's own message quotes the text.
  bool parse_error(size_t position, const std::string&, const Json::exception&) override {
    throw Error("malformed JSON in line {}", 1 + std::ranges::count(text_.substr(0, position - 1), '\n'));
  }

 private:
  // Opening a bracket adds 1 and closing it takes 1 away, so `[[],[]]` reaches 2 and not 3.
  bool Descend(int levels) {
    CheckDepth(depth_ += levels);
    return true;
  }

  std::string_view text_;
  int depth_ = 0;
};

Json ParseJson(std::string_view text) {
  Checker checker(text);
  // The result can be ignored because the checker throws on every failure. `Json::parse` then sees
  // only well-formed text, so its own exceptions, which quote the text, don't arise.
  Json::sax_parse(text, &checker);
  return Json::parse(text);
}

void Expect(bool fits, const std::string& path, std::string_view what) {
  if (!fits) throw Error("{} must be {}", path, what);
}

template <class Integer>
void ReadInteger(const Json& json, View variable, const std::string& path) {
  // The library holds a whole number from text as unsigned, or as signed when it is negative. The
  // range is tested in that form, before `get` would silently wrap: 4294967295 fits a `uint32_t`
  // but no `int32_t`, and -1 the reverse. A number written as 3.0 is a float and is refused.
  const bool fits = json.is_number_unsigned() ? std::in_range<Integer>(json.get<uint64_t>())
                                              : json.is_number_integer() && std::in_range<Integer>(json.get<int64_t>());
  Expect(fits, path, "a whole number in range");
  variable.As<Integer>() = json.get<Integer>();
}

void ReadEnum(const Json& json, View variable, const std::string& path) {
  for (const auto& [name, value] : variable.type->enumerators) {
    // Either the name or the number of an enumerator is accepted; a number that belongs to none is
    // refused.
    if (json != name && json != value) continue;
    variable.As<int>() = value;
    return;
  }
  Expect(false, path, "a value of " + variable.type->name);
}

void Read(const Json& json, View variable, const std::string& path, UnknownMembers unknown);

void ReadRecord(const Json& json, View record, const std::string& path, UnknownMembers unknown) {
  Expect(json.is_object(), path, "an object");
  // The loop follows the JSON and not the type, which is why absent members keep their values.
  // Members are set as they are met, so an error further on leaves the earlier ones changed.
  for (const auto& [name, value] : json.items()) {
    if (const Member* member = record.type->FindMember(name)) {
      Read(value, member->In(record.data), path + "." + name, unknown);
    } else if (unknown == UnknownMembers::Refuse) {
      throw Error("{} has no member {}", path, Quoted(name));
    }
  }
}

void ReadList(const Json& json, View list, const std::string& path, UnknownMembers unknown) {
  Expect(json.is_array() || json.is_null(), path, "an array");
  // Emptied first, so that no element keeps values of the former list in members that the JSON
  // leaves out. A null has size 0 and gives an empty list.
  list.Resize(0);
  list.Resize(json.size());
  for (size_t i = 0; i < json.size(); ++i) {
    Read(json[i], list.Element(i), fmt::format("{}[{}]", path, i), unknown);
  }
}

void Read(const Json& json, View variable, const std::string& path, UnknownMembers unknown) {
  const Type& type = *variable.type;
  switch (type.kind) {
    case Kind::Bool:
      Expect(json.is_boolean(), path, "true or false");
      variable.As<bool>() = json.get<bool>();
      return;
    case Kind::Int32:
      return ReadInteger<int32_t>(json, variable, path);
    case Kind::UInt32:
      return ReadInteger<uint32_t>(json, variable, path);
    case Kind::Int64:
      return ReadInteger<int64_t>(json, variable, path);
    case Kind::Float:
    case Kind::Double:
      Expect(json.is_number(), path, "a number");
      // The number goes back to text, and the variable parses it in its own precision, float or
      // double.
      return variable.Parse(json.dump());
    case Kind::Text:
      Expect(json.is_string() || json.is_null(), path, "a text");
      variable.As<std::string>() = json.is_null() ? "" : json.get<std::string>();
      return;
    case Kind::Enum:
      return ReadEnum(json, variable, path);
    case Kind::Record:
      return ReadRecord(json, variable, path, unknown);
    case Kind::List:
      return ReadList(json, variable, path, unknown);
    case Kind::Optional:
    case Kind::Ref:
      // Null leaves no element; any other value needs one to be read into.
      variable.Resize(json.is_null() ? 0 : 1);
      if (!json.is_null()) Read(json, variable.Element(0), path, unknown);
      return;
    default:
      throw Error("{} cannot be read from JSON", path);
  }
}

// Bytes that are not valid UTF-8 become the replacement character, where the library would
// otherwise throw.
std::string Quote(std::string_view text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

// Joined by hand, which keeps the members in their order and a float in its shortest form.
std::string Write(View variable, int depth) {
  // This also ends the recursion when records refer to each other in a circle: it becomes an error
  // once the depth passes 64.
  CheckDepth(depth);
  const Type& type = *variable.type;
  std::vector<std::string> parts;
  const auto addMember = [&](std::string_view name, View value) {
    parts.push_back(Quote(name) + ":" + Write(value, depth + 1));
  };
  switch (type.kind) {
    case Kind::Text:
    case Kind::Enum:
      return Quote(variable.ToText());
    case Kind::Record:
      for (const Member& member : type.members) addMember(member.name, member.In(variable.data));
      return fmt::format("{{{}}}", fmt::join(parts, ","));
    case Kind::Map:
      // JSON allows only texts as names, so a key of 7 is written as "7".
      type.forEachEntry(variable.data, [&](View key, View value) { addMember(key.ToText(), value); });
      return fmt::format("{{{}}}", fmt::join(parts, ","));
    case Kind::List:
      for (size_t i = 0; i < variable.Size(); ++i) {
        parts.push_back(Write(variable.Element(i), depth + 1));
      }
      return fmt::format("[{}]", fmt::join(parts, ","));
    case Kind::Optional:
    case Kind::Ref:
      // The depth stays the same, since an optional or a `Ref` adds no brackets to the text.
      return variable.Size() == 0 ? "null" : Write(variable.Element(0), depth);
    default: {
      std::string text = variable.ToText();
      // JSON has no form for infinity or NaN, so the text is tested before it is used.
      if (!Json::accept(text)) throw Error("JSON cannot carry the number {}", text);
      return text;
    }
  }
}

}  // namespace

std::string WriteJson(View variable) { return Write(variable, 0); }

void ReadJson(std::string_view text, View variable, UnknownMembers unknown) {
  // The path starts with the type's name, so errors read like "Type.list[2].member must be a
  // number".
  Read(ParseJson(text), variable, variable.type->name, unknown);
}

std::map<std::string, std::string> SplitJsonObject(std::string_view text) {
  const Json json = ParseJson(text);
  Expect(json.is_object(), "the JSON text", "an object");
  std::map<std::string, std::string> members;
  // Each value becomes text again, in compact form: `[1, 2]` comes out as `[1,2]`.
  for (const auto& [name, value] : json.items()) members.emplace(name, value.dump());
  return members;
}

}  // namespace qiluan
