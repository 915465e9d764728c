/*
 * Expands the widgets, repeats, conditions and {name} references of a template into plain nodes
 * and components. Define fills the library first; Expand then works on a copy of its constants,
 * through an Expansion made for that one template. There each element has its attributes evaluated
 * and goes to Dispatch, which recurses through repeats, slots, widget bodies and children. A Scope
 * links a widget to its caller, so that content given to the widget is worked out with the
 * parameters of the place where it was written.
 */
#include "pack/templates/Widgets.h"

#include <cctype>

#include "base/Numbers.h"
#include "pack/Problems.h"

namespace qiluan {
namespace {

using Values = Widgets::Values;

// Counts nested Expand calls, plain elements included, so a widget that uses itself ends in an
// error instead of exhausting the stack.
constexpr int MaxNesting = 100;
constexpr int MaxRepeats = 1000;

/// What an element sees of the widget in whose body it stands.
struct Scope {
  Values parameters;
  const Element* use = nullptr;   ///< The element that named the widget.
  const Scope* caller = nullptr;  ///< The scope of that element and of its children.
  std::string usedAt;             ///< The place in the template that this all comes from.
  // Points into the running Use and is null outside a widget. Copies of the scope share it, so a
  // <slot> within a <repeat> counts too.
  bool* slotFilled = nullptr;
};

/// The value of "name" or "name*factor": a parameter, or else a constant.
std::string LookUp(std::string_view reference, const Values& parameters, const Values& constants) {
  const auto terms = Split(reference, '*');
  const std::string* value = FindValue(parameters, terms[0]);
  // A parameter hides a constant of the same name. With gap = 8, "gap*2" gives 16.
  if (!value) value = FindValue(constants, terms[0]);
  if (!value || terms.size() > 2) throw Error("{{{}}} is no parameter or constant", reference);
  return terms.size() == 1 ? *value : fmt::to_string(ParseFloat(*value) * ParseFloat(terms[1]));
}

// Works from left to right and doesn't look again at what it has put in, so braces in a value stay
// as they are.
std::string Substitute(std::string_view text, const Values& parameters, const Values& constants) {
  std::string result;
  for (size_t open; (open = text.find('{')) != std::string_view::npos;) {
    result += text.substr(0, open);
    text.remove_prefix(open + 1);
    // A brace that no letter follows is plain text: "{0}" stays as it is, and "{{name}" gives
    // "{name}".
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) {
      result += '{';
      if (text.starts_with('{')) text.remove_prefix(1);
      continue;
    }
    const size_t close = text.find('}');
    if (close == std::string_view::npos) throw Error("{{{} is not closed", text);
    result += LookUp(text.substr(0, close), parameters, constants);
    text.remove_prefix(close + 1);
  }
  return result += text;
}

// Removes what it returns, so that the attributes left over are those not yet asked for.
std::string Take(Attributes& attributes, const std::string& name, std::string fallback = "") {
  std::string value = ValueOr(attributes, name, std::move(fallback));
  attributes.erase(name);
  return value;
}

// "0" counts as true; an empty text and "false" don't.
bool IsTrue(std::string_view text) { return !text.empty() && text != "false"; }

/// What a use of a widget gives its root: bindings add up, and all else is applied after the root's own.
void PassOn(const Attributes& attributes, Attributes& root) {
  for (const auto& [name, value] : attributes) {
    // Taking the old value out first lets the name go in again at the end. For `bind`, "a" from
    // the use and "b" from the root give "a b".
    const std::string own = Take(root, name);
    root[name] = name == "bind" ? value + " " + own : value;
  }
}

}  // namespace

/// The working out of one template.
class Widgets::Expansion {
 public:
  explicit Expansion(const Widgets& library) : library_(library) {}

  /// Adds what the element stands for to `out`. A <let> changes `constants` for its later siblings.
  void Expand(const Element& element, const Scope& scope, Values& constants, std::vector<Element>& out,
              const Attributes& passedOn = {}) {
    Element made{.name = element.name, .where = element.where};
    if (!scope.usedAt.empty()) made.where = fmt::format("{} (through {})", scope.usedAt, element.where);
    At(made.where, [&] {
      // The conditions come first: an element left out has none of its other attributes evaluated,
      // and a widget that uses itself can end by one.
      if (!IsWanted(element, scope, constants)) return;
      if (++nesting_ > MaxNesting) throw Error("<{}> is nested without end", element.name);
      made.attributes = Evaluate(element, scope, constants);
      // What a use gives is meant for the root of the body; a <let> beside that root would turn it
      // into constants.
      if (element.name != "let") PassOn(passedOn, made.attributes);
      Dispatch(element, made, scope, constants, out);
      --nesting_;
    });
  }

 private:
  static bool IsWanted(const Element& element, const Scope& scope, const Values& constants) {
    return IsTrue(Substitute(ValueOr(element.attributes, "if", "true"), scope.parameters, constants)) &&
           !IsTrue(Substitute(ValueOr(element.attributes, "unless"), scope.parameters, constants));
  }

  /// An attribute that only passes on an empty parameter is left out.
  static Attributes Evaluate(const Element& element, const Scope& scope, const Values& constants) {
    Attributes attributes;
    for (const auto& [name, text] : element.attributes) {
      if (name == "if" || name == "unless") continue;
      std::string value = Substitute(text, scope.parameters, constants);
      // With an empty t, title="{t}" is dropped, so an inner widget falls back to its default;
      // title="" is kept.
      if (!value.empty() || text.empty()) attributes[name] = std::move(value);
    }
    return attributes;
  }

  void Dispatch(const Element& element, Element made, const Scope& scope, Values& constants,
                std::vector<Element>& out) {
    if (element.name == "let") {
      for (const auto& [name, value] : made.attributes) constants[name] = value;
    } else if (element.name == "repeat") {
      Repeat(element, std::move(made.attributes), scope, constants, out);
    } else if (element.name == "slot") {
      if (!scope.use) throw Error("a <slot> belongs in a widget");
      *scope.slotFilled = true;
      // The content sees the caller's parameters, not the widget's, but the constants as they
      // stand at the slot.
      ExpandContent(*scope.use, *scope.caller, constants, false, out);
    } else if (const Element* widget = insideComponent_ ? nullptr : FindWidget(made)) {
      out.push_back(Use(*widget, element, std::move(made.attributes), scope, constants));
    } else {
      // All that lies below a component, however deep, is part of it, so lower-case names there
      // aren't looked up as widgets.
      const bool wasInside = std::exchange(insideComponent_, insideComponent_ || made.IsComponent());
      ExpandAll(element.children, scope, constants, made.children);
      insideComponent_ = wasInside;
      out.push_back(std::move(made));
    }
  }

  // `constants` is a copy here: a <let> reaches its later siblings and what is in them, and ends
  // with the parent.
  void ExpandAll(const std::vector<Element>& elements, const Scope& scope, Values constants,
                 std::vector<Element>& out) {
    for (const Element& element : elements) Expand(element, scope, constants, out);
  }

  /// Of the children given to a widget, either the components or the others.
  void ExpandContent(const Element& use, const Scope& scope, Values constants, bool components,
                     std::vector<Element>& out) {
    for (const Element& child : use.children) {
      // A <let> runs in both passes, since components and other children may both use it.
      if (child.IsComponent() == components || child.name == "let") Expand(child, scope, constants, out);
    }
  }

  // `scope` is a copy, so `i` and the names in `as` end with the loop. as="icon title" each="a:b
  // c:d" runs twice, first with icon = a and title = b.
  void Repeat(const Element& element, Attributes attributes, Scope scope, const Values& constants,
              std::vector<Element>& out) {
    const std::vector<std::string> names = Words(Take(attributes, "as"));
    const std::vector<std::string> items = Words(Take(attributes, "each"));
    // `count` is taken when `each` gives no items; beside items it stays behind and is refused
    // below.
    const int count = items.empty() ? ParseInt(Take(attributes, "count")) : static_cast<int>(items.size());
    const int first = ParseInt(Take(attributes, "from", "1"));
    if (!attributes.empty()) throw Error("<repeat> has no attribute {}", attributes.begin()->first);
    if (count > MaxRepeats) throw Error("{} is too many repeats", count);

    for (int i = 0; i < count; ++i) {
      const std::string number = fmt::to_string(SaturatingAdd(first, i));
      // Without items the number stands in, so as="row" count="3" gives row = 1, 2, 3.
      const std::string& item = items.empty() ? number : items[i];
      const auto values = Split(item, ':');
      if (!names.empty() && values.size() != names.size()) throw Error("\"{}\" doesn't fit {}", item, Join(names, ":"));
      scope.parameters["i"] = number;
      for (size_t n = 0; n < names.size(); ++n) scope.parameters[names[n]] = values[n];
      ExpandAll(element.children, scope, constants, out);
    }
  }

  /// Null for a plain node or a component.
  const Element* FindWidget(Element& use) const {
    if (use.name == "node" || use.IsComponent()) return nullptr;
    // Taken out so that it isn't passed on to the root of the widget.
    const std::string style = Take(use.attributes, "style");
    if (const Element* widget = FindValue(library_.widgets_, std::pair(use.name, style))) return widget;
    throw style.empty() ? Error("there is no widget <{}>", use.name) : Error("<{}> has no style {}", use.name, style);
  }

  Element Use(const Element& widget, const Element& use, Attributes given, const Scope& caller,
              const Values& constants) {
    bool slotFilled = false;
    // The outermost use stays the reported place, however many widgets lie between.
    Scope scope{{}, &use, &caller, caller.usedAt.empty() ? use.where : caller.usedAt, &slotFilled};
    for (const auto& [name, fallback] : widget.attributes) {
      if (name == "name" || name == "style") continue;
      // A default may use the parameters before it: with w="10" h="{w}", a use that gives w="20"
      // gets h = 20. The default is substituted even when a value is given, so a bad reference in
      // it fails either way. What stays in `given` goes to the root.
      scope.parameters[name] = Take(given, name, Substitute(fallback, scope.parameters, constants));
    }

    std::vector<Element> roots;
    Values inner = constants;
    for (const Element& element : widget.children) Expand(element, scope, inner, roots, given);
    // The body may hold several candidates with conditions, as long as one remains.
    if (roots.size() != 1) throw Error("<{}> makes {} roots instead of one", use.name, roots.size());
    Element& root = roots.front();
    root.where = caller.usedAt.empty() ? use.where : fmt::format("{} (through {})", caller.usedAt, use.where);
    ExpandContent(use, caller, constants, true, root.children);
    // This must follow the expansion of the body, which is what sets the flag. Components go to
    // the root with or without a slot.
    if (!slotFilled) ExpandContent(use, caller, constants, false, root.children);
    return std::move(root);
  }

  const Widgets& library_;
  int nesting_ = 0;
  bool insideComponent_ = false;  ///< Where a lower-case element names a member.
};

bool Widgets::Define(const Element& element) {
  if (element.name == "widgets") {
    for (const Element& child : element.children) {
      if (!Define(child)) throw ContentError(child.where, "only <widget> and <let> belong in <widgets>");
    }
  } else if (element.name == "let") {
    for (const auto& [name, value] : element.attributes) {
      // A constant may use those defined before it, so the order of definitions matters.
      const std::string text = At(element.where, [&] { return Substitute(value, {}, constants_); });
      if (!constants_.emplace(name, text).second) throw ContentError(element.where, name + " is defined already");
    }
  } else if (element.name == "widget") {
    const std::pair key(ValueOr(element.attributes, "name"), ValueOr(element.attributes, "style"));
    if (key.first.empty()) throw ContentError(element.where, "a widget needs a name");
    // The body is stored as written and worked out anew at each use, since the parameters differ.
    if (const auto [other, isNew] = widgets_.emplace(key, element); !isNew) {
      throw ContentError(element.where, fmt::format("<{}> is defined already, at {}", key.first, other->second.where));
    }
  } else {
    return false;
  }
  return true;
}

Element Widgets::Expand(const Element& root) const {
  // A copy, so that a <let> in one template doesn't reach the next.
  Values constants = constants_;
  std::vector<Element> roots;
  Expansion(*this).Expand(root, {}, constants, roots);
  if (roots.size() != 1 || roots.front().IsComponent()) throw ContentError(root.where, "a template is one node");
  return std::move(roots.front());
}

}  // namespace qiluan
