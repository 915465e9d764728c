/*
 * Turns tagged text into a flat list of characters, each carrying its complete style. A first pass
 * finds the tags and matches each closing one with an opening one; a second walks the surviving
 * pairs in order and prints the text between them under the style on top of a stack. A tag that
 * finds no partner is left out of the list, so its characters are printed like other text.
 */
#include "engine/draw/RichText.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/Numbers.h"
#include "base/Strings.h"

namespace qiluan {
namespace {

constexpr size_t LongestText = 128 << 10;  // In bytes.
// In bytes, both angle brackets included, so each "<" costs only a short search.
constexpr size_t LongestTag = 24;
constexpr size_t DeepestNesting = 32;
constexpr int SmallestSize = 4;
constexpr int LargestSize = 300;

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {{"black", "#000000"}, {"blue", "#0000FF"},
                                                                         {"green", "#008000"}, {"red", "#FF0000"},
                                                                         {"white", "#FFFFFF"}, {"yellow", "#FFFF00"}};

struct Tag {
  size_t begin = 0;
  // One past the ">".
  size_t end = 0;
  std::string_view name;
  bool closes = false;
  bool paired = false;
  TextStyle style;
};

// A name is first swapped for its digits, so "red" goes on as "#FF0000". Six or eight hex digits
// after the "#" pass; anything else gives nothing.
std::optional<Color> ColorOf(std::string_view value) {
  for (const auto& [name, digits] : NamedColors) {
    if (value == name) value = digits;
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  if (!std::ranges::all_of(value.substr(1), [](unsigned char c) { return std::isxdigit(c); })) return std::nullopt;
  return Color::Parse(value);
}

/// The tag whose "<" is at `begin`, if it is one.
std::optional<Tag> TagAt(std::string_view text, size_t begin) {
  const size_t length = text.substr(begin, LongestTag).find('>');
  if (length == std::string_view::npos) return std::nullopt;
  const std::string_view inside = text.substr(begin + 1, length - 1);
  Tag tag{.begin = begin, .end = begin + length + 1, .name = inside.substr(0, inside.find('='))};
  const std::string_view value = inside.substr(std::min(tag.name.size() + 1, inside.size()));

  if (inside.starts_with('/')) {
    tag.name = inside.substr(1);
    tag.closes = true;
  } else if (inside == "b") {
    tag.style.bold = true;
  } else if (inside == "nobr") {
    // Plus 1, so that a run at the very start of the text differs from 0, which means none.
    tag.style.unbroken = begin + 1;
  } else if (tag.name == "color" && ColorOf(value)) {
    tag.style.color = ColorOf(value);
  } else if (tag.name == "size" && TryParse<int>(value)) {
    tag.style.fontSize = std::clamp(ParseInt(value), SmallestSize, LargestSize);
  } else {
    return std::nullopt;
  }
  return tag;
}

/// The tags that have a partner, in order and properly nested.
std::vector<Tag> PairedTags(std::string_view text) {
  std::vector<Tag> tags;
  std::vector<size_t> open;
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    std::optional<Tag> tag = TagAt(text, at);
    if (!tag) continue;
    if (tag->closes) {
      const auto partner =
          std::find_if(open.rbegin(), open.rend(), [&](size_t i) { return tags[i].name == tag->name; });
      if (partner == open.rend()) continue;
      tag->paired = tags[*partner].paired = true;
      // Drops the partner and whatever was opened inside it: in "<b><size=9></b></size>" the size
      // tag is gone before its closing tag comes, so both of those print as text.
      open.erase(partner.base() - 1, open.end());
    } else {
      // Gives up the outermost, which then prints as text, to bound the search for a partner.
      if (open.size() == DeepestNesting) open.erase(open.begin());
      open.push_back(tags.size());
    }
    tags.push_back(*tag);
  }
  // Left until the end because `open` holds indices into `tags`.
  std::erase_if(tags, [](const Tag& tag) { return !tag.paired; });
  return tags;
}

TextStyle Within(const TextStyle& outer, const TextStyle& inner) {
  return {inner.color ? inner.color : outer.color, inner.fontSize ? inner.fontSize : outer.fontSize,
          inner.bold || outer.bold, inner.unbroken ? inner.unbroken : outer.unbroken};
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, bool tags) {
  text = text.substr(0, LongestText);
  std::vector<StyledCharacter> characters;
  std::vector<TextStyle> styles(1);
  const auto print = [&](std::string_view run) {
    for (const char32_t character : DecodeUtf8(run)) characters.push_back({character, styles.back()});
  };

  size_t done = 0;
  for (const Tag& tag : tags ? PairedTags(text) : std::vector<Tag>()) {
    print(text.substr(done, tag.begin - done));
    done = tag.end;
    if (tag.closes) {
      // The plain style at the bottom stays, since pairs nest and an opening tag comes before its
      // closing one.
      styles.pop_back();
    } else {
      styles.push_back(Within(styles.back(), tag.style));
    }
  }
  print(text.substr(done));
  return characters;
}

}  // namespace qiluan
