/*
 * Translates the short attributes of a template into the fields of a node's placement. Vectors,
 * insets and members are first spelled out to the full text form of their type and then parsed;
 * single numbers are parsed directly, and anchors have words of their own. Attributes are applied
 * one call at a time to the same placement, so where two set the same field, the later call wins.
 */
#include "pack/templates/Placing.h"

#include <cctype>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "base/TypeOf.h"
#include "engine/draw/ScreenSpace.h"

namespace qiluan {
namespace {

template <class T>
T Read(std::string_view text) {
  T value;
  View::Of(value).Parse(SpellOut(TypeOf<T>(), text));
  return value;
}

Vector2 ReadAnchor(std::string_view text) {
  // An axis that no word names stays in the middle: "left" gives (0, 0.5) and "top-right" gives
  // (1, 1).
  Vector2 anchor(0.5f);
  for (const std::string_view word : Split(text, '-')) {
    if (word == "left" || word == "right") {
      anchor.x = word == "right";
    } else if (word == "bottom" || word == "top") {
      anchor.y = word == "top";
    } else if (word != "center") {
      throw Error("\"{}\" is no corner, edge or center", text);
    }
  }
  return anchor;
}

void Pin(NodePlacement& placement, Vector2 anchor) {
  placement.anchorMin = placement.anchorMax = placement.pivot = anchor;
}

void Fill(NodePlacement& placement, Insets margin) {
  placement.anchorMin = Vector2(0);
  placement.anchorMax = Vector2(1);
  placement.pivot = Vector2(0.5f);
  placement.sizeDelta = Vector2() - Vector2(margin.Sum(0), margin.Sum(1));
  // Unequal margins shift the center by half their difference: 10 on the left and 30 on the right
  // give x = -10.
  placement.anchoredPosition = Vector3(margin.left - margin.right, margin.bottom - margin.top, 0) / 2.0f;
}

std::string SpellOutEnumerator(const Type& type, std::string_view text) {
  if (&type == &TypeOf<Align>()) {
    if (text == "left" || text == "top") return "Start";
    if (text == "right" || text == "bottom") return "End";
  }
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (const Type::Enumerator& enumerator : type.enumerators) {
    if (std::ranges::equal(enumerator.name, text, sameLetter)) return std::string(enumerator.name);
  }
  // Unknown text goes on unchanged, for the parser to judge.
  return std::string(text);
}

}  // namespace

bool ApplyPlacing(NodePlacement& placement, std::string_view attribute, std::string_view value) {
  if (attribute == "width") {
    placement.sizeDelta.x = ParseFloat(value);
  } else if (attribute == "height") {
    placement.sizeDelta.y = ParseFloat(value);
  } else if (attribute == "size") {
    placement.sizeDelta = Read<Vector2>(value);
  } else if (attribute == "at") {
    Pin(placement, ReadAnchor(value));
  } else if (attribute == "offset") {
    placement.anchoredPosition = Read<Vector3>(value);
  } else if (attribute == "fill") {
    // This replaces anchors, pivot, size and offset, so an earlier `size`, `at` or `offset` is
    // lost.
    Fill(placement, Read<Insets>(value));
  } else if (attribute == "scale") {
    placement.localScale = Read<Vector3>(value);
    // "2,3" was spelled out as "2,3,0", and a depth scale of 0 would flatten the node.
    if (std::ranges::count(value, ',') == 1) placement.localScale.z = 1;
  } else if (attribute == "rotation") {
    placement.localEulerAngles.z = ParseFloat(value);
  } else if (const Member* member = TypeOf<NodePlacement>().FindMember(attribute)) {
    member->In(&placement).Parse(SpellOut(member->type(), value));
  } else {
    return false;
  }
  return true;
}

std::string SpellOut(const Type& type, std::string_view text) {
  if (type.kind == Kind::Optional) return SpellOut(type.element(), text);
  if (type.kind == Kind::Enum) return SpellOutEnumerator(type, text);

  const bool isInsets = &type == &TypeOf<Insets>();
  const bool isVector3 = &type == &TypeOf<Vector3>();
  const auto count = 1 + std::ranges::count(text, ',');
  if (count == 1 && (isInsets || isVector3 || &type == &TypeOf<Vector2>())) {
    // One copy per member: "8" becomes "8,8" for a Vector2.
    return Join(std::vector(type.members.size(), text), ",");
  }
  // "10,20" becomes "10,20,10,20".
  if (count == 2 && isInsets) return fmt::format("{0},{0}", text);
  if (count == 2 && isVector3) return fmt::format("{},0", text);
  return std::string(text);
}

}  // namespace qiluan
