/*
 * Compiles a tree of elements into a flat list of nodes with components, whose fields are stored
 * as pairs of path and text. AddNode walks the tree depth first and fills a draft, in which values
 * are parsed at once so that a mistake is reported where it stands. References to other nodes
 * cannot be settled until all nodes exist, so they wait in links_. The checks of holders wait
 * longer still, because the links decide what is bound. Compile runs both and then moves the draft
 * into the result.
 */
#include "pack/templates/Compiler.h"

#include <functional>

#include "base/EntryList.h"
#include "base/TypeOf.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Bundle.h"
#include "engine/ui/Layouts.h"
#include "pack/Problems.h"
#include "pack/templates/Draft.h"
#include "pack/templates/Placing.h"

namespace qiluan {
namespace {

bool ReadBool(std::string_view text) {
  bool value = false;
  View::Of(value).Parse(text);
  return value;
}

/// "Class.field" as its two names; the first is empty for a bare field.
std::pair<std::string, std::string> SplitQualified(const std::string& name) {
  // Splits at the first dot, so a nested path stays whole in the second part: "Image.color.r"
  // gives "Image" and "color.r".
  const size_t dot = name.find('.');
  return dot == std::string::npos ? std::pair(std::string(), name)
                                  : std::pair(name.substr(0, dot), name.substr(dot + 1));
}

std::string_view ClassOfAsset(std::string_view path) {
  switch (KindOfAsset(path)) {
    case AssetKind::Template:
      return "Template";
    case AssetKind::Sprite:
      return "Sprite";
    case AssetKind::AudioClip:
      return "AudioClip";
    case AssetKind::Text:
      break;
  }
  return "TextAsset";
}

class Compiler {
 public:
  explicit Compiler(const Package& package) : package_(package) {}

  CompiledTemplate Compile(const Element& root, const std::string& name) {
    AddNode(root, -1);
    // Without a name attribute the root takes the template's name, even if a bind has named it.
    if (!root.attributes.contains("name")) draft_.nodes.front().data.name = name;
    // The order counts: Bind marks fields as given, and CheckHolder reads those marks.
    for (const Steps* steps : {&links_, &holderChecks_}) {
      for (const auto& [where, step] : *steps) At(where, step);
    }
    for (DraftNode& node : draft_.nodes) {
      for (DraftComponent& component : node.components) node.data.components.push_back(std::move(component.data));
      result_.data.nodes.push_back(std::move(node.data));
    }
    return std::move(result_);
  }

 private:
  /// A component by its place, which stays true while the draft grows.
  struct Slot {
    int node;
    size_t index;
  };
  using Steps = std::vector<std::pair<std::string, std::function<void()>>>;

  // The reference holds until a component is added to this node or a node to the draft, as either
  // may move the storage. Keep the Slot across such calls.
  DraftComponent& Get(Slot slot) { return draft_.nodes[slot.node].components[slot.index]; }

  void AddNode(const Element& element, int parent) {
    const int node = static_cast<int>(draft_.nodes.size());
    draft_.nodes.push_back({element.where, {.parent = parent, .name = "node"}});
    // Components written as child elements come before the attributes, so an attribute that names
    // the same class finds them and does not add a second one.
    for (const Element& child : element.children) {
      if (child.IsComponent()) At(child.where, [&] { SetMembers(ComponentOf(node, child.name), "", child); });
    }
    const auto fields = At(element.where, [&] { return ApplyAttributes(node, element); });
    for (const Element& child : element.children) {
      if (!child.IsComponent()) AddNode(child, node);
    }
    // Nodes lie in depth-first order, so a subtree is the range from its node up to end. A root
    // with the children A and B, where A has one child, gives A the index 1 and the end 3. The
    // node is looked up afresh because the recursion may have moved the vector.
    draft_.nodes[node].end = static_cast<int>(draft_.nodes.size());

    // Last, so that what is said of a widget as a whole holds over what its parts say.
    for (const auto& [name, value] : fields) {
      const auto [className, field] = SplitQualified(name);
      At(element.where, [&] {
        Set(className.empty() ? FirstWithField(node, field) : ComponentOf(node, className), field, value,
            element.where);
      });
    }
  }

  /// The node's component of that class, which is added if need be.
  Slot ComponentOf(int node, const std::string& className) {
    DraftNode& draft = draft_.nodes[node];
    const DraftComponent* component = draft.Find(className);
    if (!component) component = &draft.components.emplace_back(className);
    // The pointer is turned into an index at once, since it would not survive another component.
    return {node, static_cast<size_t>(component - draft.components.data())};
  }

  /// Returns those that are fields of components, which are still to be set.
  Attributes ApplyAttributes(int node, const Element& element) {
    const auto& attributes = element.attributes;
    if (const std::string* holder = FindValue(attributes, "holder")) {
      const Slot slot = ComponentOf(node, *holder);
      const auto unbound = Words(ValueOr(attributes, "unbound"));
      // Bindings may come from nodes further down that have not been read yet, so the check is put
      // off.
      holderChecks_.emplace_back(element.where, [=, this] { CheckHolder(Get(slot), unbound); });
    } else if (attributes.contains("unbound")) {
      throw Error("unbound belongs with holder");
    }

    const auto fields = Words(ValueOr(attributes, "bind"));
    // The first field without a class names the node, else the first one's field part: "Shop.icon
    // title" gives "title", and "Shop.icon" alone gives "icon". A name attribute, applied further
    // down, replaces either.
    const auto bare = std::ranges::find_if(fields, [](const auto& field) { return !Contains(field, '.'); });
    if (!fields.empty()) draft_.nodes[node].data.name = bare != fields.end() ? *bare : SplitQualified(fields[0]).second;
    for (const std::string& field : fields) links_.emplace_back(element.where, [=, this] { Bind(node, field); });

    NodeData& data = draft_.nodes[node].data;
    Attributes rest;
    for (const auto& [name, value] : attributes) {
      if (Contains(std::array{"name", "tag", "active", "survivesSceneLoads"}, name)) {
        View::Of(data)[name].Parse(value);
      } else if (!Contains(std::array{"holder", "unbound", "bind"}, name) &&
                 !ApplyPlacing(data.placement, name, value)) {
        rest[name == "grow" ? "LayoutItem.grow" : name] = value;
      }
    }
    // A node that places itself would be moved again by its parent's layout, so it is taken out of
    // it. try_emplace lets an explicit LayoutItem.ignored win.
    if ((attributes.contains("at") || attributes.contains("fill")) && IsInLayout(node)) {
      rest.try_emplace("LayoutItem.ignored", "true");
    }
    // The children must see a layout that an attribute adds.
    for (const auto& [name, value] : rest) {
      if (const std::string className = SplitQualified(name).first; !className.empty()) ComponentOf(node, className);
    }
    return rest;
  }

  /// On the node or below it.
  Slot FirstWithField(int node, const std::string& field) const {
    // Needs the node's end, which is why bare attributes are set after the children. The node
    // itself comes first, then its descendants in document order.
    for (int below = node; below < draft_.nodes[node].end; ++below) {
      const auto& components = draft_.nodes[below].components;
      for (size_t i = 0; i < components.size(); ++i) {
        if (components[i].view.type->FindMember(field)) return {below, i};
      }
    }
    throw Error("unknown attribute {}", field);
  }

  bool IsInLayout(int node) const {
    const int parent = draft_.nodes[node].data.parent;
    return parent >= 0 && std::ranges::any_of(draft_.nodes[parent].components,
                                              [](const auto& component) { return component.Is(TypeOf<Layout>()); });
  }

  /// Sets the members of the component, or of the record at `prefix` in it, from an element and its children.
  void SetMembers(Slot slot, const std::string& prefix, const Element& element) {
    for (const auto& [name, value] : element.attributes) Set(slot, prefix + name, value, element.where);
    for (const Element& child : element.children) {
      At(child.where, [&] {
        std::string path = prefix + child.name;
        // Each child element of that name adds one entry to the list, in the order written.
        if (Get(slot).At(path).type->kind == Kind::List) path = Get(slot).NextEntry(path);
        if (Get(slot).At(path).type->kind != Kind::Record) {
          return Set(slot, path, ValueOr(child.attributes, "text"), child.where);
        }
        if (child.attributes.empty() && child.children.empty()) throw Error("<{}> sets nothing", child.name);
        // The path grows with the depth: attribute "b" of child "a" is set as "a.b".
        SetMembers(slot, path + ".", child);
      });
    }
  }

  void Set(Slot slot, const std::string& path, const std::string& value, const std::string& where) {
    DraftComponent& component = Get(slot);
    if (path == "enabled") {
      component.data.enabled = ReadBool(value);
      return;
    }
    const View variable = component.At(path);
    // Noted even for an empty value, so writing a reference as empty keeps Bind from filling it
    // and satisfies the holder's check.
    component.given.insert(path);
    if (variable.type->kind == Kind::Handle) return SetHandle(slot, path, value, where);
    // What gets here is a list of references, since a single one has returned above; each entry of
    // the text becomes one element.
    if (HandleTarget(*variable.type)) {
      const EntryList list{.most = 1, .none = std::nullopt};
      ReadEachEntry(value, list, [&](EntryFields fields) {
        SetHandle(slot, component.NextEntry(path), std::string(Trim(fields[0])), where);
        return true;
      });
      return;
    }
    const std::string text = SpellOut(*variable.type, value);
    // Parsing into the draft's own component rejects a bad value here, with its place and path. An
    // Animator's text must also read as an animation.
    At(where + ": " + path, [&] {
      variable.Parse(text);
      if (component.view.type == &TypeOf<Animator>()) ParseAnimation(text);
    });
    component.data.fields.push_back({path, text});
  }

  void SetHandle(Slot slot, const std::string& path, const std::string& value, const std::string& where) {
    const Type& target = Get(slot).At(path).type->element();
    auto& fields = Get(slot).data.fields;
    if (value.empty()) {
      // Takes back what an element further in has set for the same path.
      std::erase_if(fields, [&](const FieldData& field) { return field.path == path; });
    } else if (value.starts_with('@')) {
      // The entry is made now, since the entries of a list must come in order.
      fields.push_back({path, value});
      links_.emplace_back(where, [=, this, &target] {
        const std::string link = draft_.LinkTo(draft_.FindNamed(slot.node, value.substr(1)), target);
        // The entry is found by its placeholder text. If a later value has replaced or removed it,
        // nothing matches and that value stands.
        for (FieldData& field : Get(slot).data.fields) {
          if (field.path == path && field.value == value) field.value = link;
        }
      });
    } else {
      if (!IsAssetClass(target)) throw Error("{} wants a {}: write \"@name\"", path, target.name);
      const std::string& asset = package_.Resolve(value);
      // A field of the class Asset takes any kind; others want their own, so a Sprite field
      // refuses an audio clip.
      if (target.name != "Asset" && target.name != ClassOfAsset(asset)) throw Error("{} is no {}", value, target.name);
      std::erase_if(fields, [&](const FieldData& field) { return field.path == path; });
      fields.push_back({path, asset});
      result_.needs.insert(asset);
    }
  }

  /// Gives the node to the nearest component with such a field that is still free.
  void Bind(int node, const std::string& name) {
    const auto [className, field] = SplitQualified(name);
    bool isTaken = false;
    // Starts at the node itself and climbs to the root, so an inner component is served before an
    // outer one.
    for (int owner = node; owner >= 0; owner = draft_.nodes[owner].data.parent) {
      for (DraftComponent& component : draft_.nodes[owner].components) {
        if (!className.empty() && component.data.type != className) continue;
        const Member* member = component.view.type->FindMember(field);
        const Type* target = member ? HandleTarget(member->type()) : nullptr;
        if (!target || IsAssetClass(*target)) continue;
        const bool isList = member->type().kind == Kind::List;
        // insert fails if the field was given before. A single reference then counts as taken and
        // the search goes on upwards, while a list accepts one more entry.
        if (!component.given.insert(field).second && !isList) {
          isTaken = true;
          continue;
        }
        component.data.fields.push_back({isList ? component.NextEntry(field) : field, draft_.LinkTo(node, *target)});
        return;
      }
    }
    throw isTaken ? Error("{} is bound already", name) : Error("no component here or above has a field {}", name);
  }

  static void CheckHolder(const DraftComponent& holder, const std::vector<std::string>& exempt) {
    // The result is dropped; the call is there to fail on a name that the class does not have.
    for (const std::string& field : exempt) holder.At(field);
    std::vector<std::string_view> missing;
    for (const Member& member : holder.view.type->members) {
      const Type* target = HandleTarget(member.type());
      // Asset fields may stay empty, as may those named in unbound; each remaining reference to a
      // node or component must have been given.
      if (!target || IsAssetClass(*target) || Contains(exempt, member.name)) continue;
      if (!holder.given.contains(std::string(member.name))) missing.push_back(member.name);
    }
    if (!missing.empty()) throw Error("nothing is bound to {} of {}", Join(missing, ", "), holder.data.type);
  }

  const Package& package_;
  Draft draft_;
  // What waits until all nodes are there.
  Steps links_;
  Steps holderChecks_;
  CompiledTemplate result_;
};

}  // namespace

CompiledTemplate CompileTemplate(const Element& root, const std::string& name, const Package& package) {
  // Each template gets a Compiler of its own, since Compile moves its state into the result.
  return Compiler(package).Compile(root, name);
}

}  // namespace qiluan
