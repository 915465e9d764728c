/*
 * Turns XML text into a tree of elements that carry their file and line for later errors. The
 * parser's document is read like any element, and its children are the top elements of the file.
 * Reader borrows both the text and the file name, so it must not outlive them.
 */
#include "pack/templates/Element.h"

#include <pugixml.hpp>
#include <sstream>

#include "pack/Problems.h"

namespace qiluan {
namespace {

struct Reader {
  std::string Where(ptrdiff_t offset) const {
    return fmt::format("{}:{}", file, 1 + std::ranges::count(xml.substr(0, offset), '\n'));
  }

  Element Read(pugi::xml_node node) const {
    Element element{.name = node.name(), .where = Where(node.offset_debug())};
    const auto set = [&](const char* name, std::string_view value) {
      // This also refuses an element that has both a `text` attribute and text of its own.
      if (!element.attributes.try_emplace(name, std::string(value)).second) {
        throw ContentError(element.where, fmt::format("{} is given twice", name));
      }
    };
    for (const pugi::xml_attribute attribute : node.attributes()) set(attribute.name(), attribute.value());
    std::string text;
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) {
        element.children.push_back(Read(child));
      } else {
        text += child.value();
      }
    }
    // The pieces of text between child elements are joined by now.
    if (!Trim(text).empty()) set("text", Trim(text));
    return element;
  }

  std::string_view xml;
  const std::string& file;
};

}  // namespace

std::vector<Element> ParseElements(std::string_view xml, const std::string& file) {
  const Reader reader{xml, file};
  pugi::xml_document document;
  const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw ContentError(reader.Where(result.offset), result.description());
  return reader.Read(document).children;
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace qiluan
