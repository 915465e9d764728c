#include "platform/Xml.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "base/Error.h"
#include "base/Strings.h"

namespace qiluan {
namespace {

constexpr int MaxDepth = 128;
constexpr size_t MaxAttributes = 256;

constexpr std::string_view Prologue = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

/// Copies a parsed document into elements that know their lines.
class ElementBuilder {
 public:
  explicit ElementBuilder(std::string_view text) : text_(text) {}

  /// Offsets must be asked for in rising order.
  int LineAt(size_t offset) {
    for (; counted_ < std::min(offset, text_.size()); ++counted_) line_ += text_[counted_] == '\n';
    return line_;
  }

  XmlElement Build(pugi::xml_node node, int depth) {
    XmlElement element{.name = node.name(), .line = LineAt(node.offset_debug())};
    if (depth > MaxDepth) throw Error("line {}: elements are nested too deep", element.line);
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (element.attributes.size() == MaxAttributes) throw Error("line {}: too many attributes", element.line);
      if (!element.attributes.try_emplace(attribute.name(), attribute.value()).second) {
        throw Error("line {}: the attribute {} is given twice", element.line, attribute.name());
      }
    }
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) {
        element.children.push_back(Build(child, depth + 1));
      } else {
        element.text += child.value();
      }
    }
    return element;
  }

 private:
  std::string_view text_;
  size_t counted_ = 0;
  int line_ = 1;
};

bool IsNullable(const Type& type) { return type.kind == Kind::Optional || type.kind == Kind::Ref; }

/// The variable itself, or what a `Ref` or an optional holds, which is made when it is missing.
View Materialise(View variable) {
  if (!IsNullable(*variable.type)) return variable;
  variable.Resize(1);
  return Materialise(variable.Element(0));
}

/// The same without making anything: nothing for none.
std::optional<View> Present(View variable) {
  if (!IsNullable(*variable.type)) return variable;
  return variable.Size() == 0 ? std::nullopt : Present(variable.Element(0));
}

/// What the entries of a list of `type` are named.
std::string EntryName(const Type& type) {
  if (IsNullable(type)) return EntryName(type.element());
  if (type.kind == Kind::UInt32) return "unsignedInt";
  if (type.kind == Kind::Bool) return "boolean";
  return type.kind == Kind::List ? "ArrayOf" + EntryName(type.element()) : type.name;
}

void ReadText(std::string_view text, View variable, const XmlElement& element, std::string_view name) {
  variable = Materialise(variable);
  if (variable.type->kind != Kind::Text) text = Trim(text);
  if (variable.type->kind == Kind::Bool && (text == "0" || text == "1")) text = text == "1" ? "true" : "false";
  try {
    variable.Parse(text);
  } catch (const Error& failure) {
    throw Error("line {}: {}: {}", element.line, name, failure.what());
  }
}

void ReadElement(const XmlElement& element, View variable);

void ReadEntries(const XmlElement& parent, std::string_view name, View list) {
  list.Resize(0);
  for (const XmlElement& child : parent.children) {
    if (child.name == name) ReadElement(child, list.Append());
  }
}

void ReadMember(const XmlElement& element, const Member& member, View variable) {
  if (member.xmlAttribute) {
    if (const auto* text = element.FindAttribute(member.xmlName)) ReadText(*text, variable, element, member.xmlName);
  } else if (const XmlElement* child = element.FindChild(member.xmlName)) {
    member.xmlFlat ? ReadEntries(element, member.xmlName, Materialise(variable)) : ReadElement(*child, variable);
  }
}

void ReadElement(const XmlElement& element, View variable) {
  if (ValueOr(element.attributes, "xsi:nil") == "true") return;
  variable = Materialise(variable);
  const Type& type = *variable.type;
  if (type.kind == Kind::List) return ReadEntries(element, EntryName(type.element()), variable);
  if (type.kind != Kind::Record) return ReadText(element.text, variable, element, element.name);
  for (const Member& member : type.members) ReadMember(element, member, member.In(variable.data));
}

std::string TextOf(View variable) {
  std::string text = variable.ToText();
  if (text.find('\0') != std::string::npos) throw Error("XML cannot carry a NUL character");
  return text;
}

void WriteContent(pugi::xml_node element, View variable, int depth);

void WriteEntries(pugi::xml_node parent, const std::string& name, View list, int depth) {
  for (size_t i = 0; i < list.Size(); ++i) {
    pugi::xml_node child = parent.append_child(name.c_str());
    if (const auto entry = Present(list.Element(i))) {
      WriteContent(child, *entry, depth + 1);
    } else {
      child.append_attribute("xsi:nil") = true;
    }
  }
}

void WriteMember(pugi::xml_node element, const Member& member, View variable, int depth) {
  if (member.xmlAttribute) {
    element.append_attribute(member.xmlName.c_str()) = TextOf(variable).c_str();
  } else if (member.xmlFlat) {
    WriteEntries(element, member.xmlName, variable, depth);
  } else {
    WriteContent(element.append_child(member.xmlName.c_str()), variable, depth + 1);
  }
}

void WriteContent(pugi::xml_node element, View variable, int depth) {
  if (depth > MaxDepth) throw Error("records are nested too deep for XML");
  const Type& type = *variable.type;
  if (type.kind == Kind::List) {
    WriteEntries(element, EntryName(type.element()), variable, depth);
  } else if (type.kind != Kind::Record) {
    element.text() = TextOf(variable).c_str();
  }
  for (const Member& member : type.members) {
    if (const auto value = Present(member.In(variable.data))) WriteMember(element, member, *value, depth);
  }
}

}  // namespace

const XmlElement* XmlElement::FindChild(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &XmlElement::name);
  return found == children.end() ? nullptr : &*found;
}

XmlElement ParseXml(std::string_view text) {
  ElementBuilder builder(text);
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
  if (!result) throw Error("line {}: malformed XML: {}", builder.LineAt(result.offset), result.description());
  const pugi::xml_node root = document.document_element();
  if (const pugi::xml_node second = root.next_sibling()) {
    throw Error("line {}: malformed XML: a second root", builder.LineAt(second.offset_debug()));
  }
  return builder.Build(root, 0);
}

std::string WriteXml(View record) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(record.type->name.c_str());
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  WriteContent(root, record, 0);
  std::ostringstream body;
  document.save(body, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return fmt::format("{}{}", Prologue, Trim(body.view()));
}

void ReadXml(std::string_view text, View record) {
  const XmlElement root = ParseXml(text);
  if (root.name != record.type->name) {
    throw Error("line {}: the root is <{}>, not <{}>", root.line, root.name, record.type->name);
  }
  ReadElement(root, record);
}

}  // namespace qiluan
