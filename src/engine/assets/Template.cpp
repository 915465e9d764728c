/*
 * Parses a template's data once into a list of node plans, and makes clones of nodes and
 * components from those plans. The constructor checks the shape of the tree, turns the values of
 * each component into a prototype, and then checks the links between parts. Build works in two
 * passes: it creates all nodes with copies of the prototypes, and only then lets Link set the
 * handles, since a link may point to a node that comes later. The root stays inactive through both
 * passes, so Instantiate and InstantiateAsScene decide when the clone wakes.
 */
#include "engine/assets/Template.h"

#include <optional>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "base/TypeOf.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/TemplateData.h"

namespace qiluan {
namespace {

/// A handle to a part of the clone.
struct PartLink {
  FieldPath field;
  int node = 0;
  // Empty when the link means the node itself. Otherwise an index that counts alike in the node's
  // plan and in its clone.
  std::optional<int> component;
};

/// A handle to an asset, which is sought again when its bundle has been unloaded since the last clone.
struct AssetLink {
  FieldPath field;
  std::string path;
  // Mutable because cloning is const, yet keeps what it found for the next clone.
  mutable Handle<Asset> asset;
};

/// A component's values are parsed once, into a prototype that is on no node, and each clone copies them from there.
struct ComponentPlan {
  std::unique_ptr<Component> prototype;
  View view;
  // The outermost members that the data sets. Those not listed keep what a new component's
  // constructor gave them.
  std::vector<const Member*> setMembers;
  std::vector<PartLink> parts;
  std::vector<AssetLink> assets;
};

// Takes the text after the "#": "3" gives node 3 with no component, and "3.1" gives node 3,
// component 1. Whether they exist is checked later, by CheckLinks.
PartLink ParsePartLink(FieldPath field, std::string_view target) {
  const auto numbers = ParseIntList(target, '.');
  if (numbers.empty() || numbers.size() > 2) throw Error("\"#{}\" is no part of a template", target);
  return {std::move(field), numbers[0], numbers.size() == 2 ? std::optional(numbers[1]) : std::nullopt};
}

// Building the FieldPath also grows the prototype's lists, so every later clone receives lists
// long enough for its links.
ComponentPlan PlanComponent(const ComponentData& data) {
  ComponentPlan plan{.prototype = CreateComponent(data.type)};
  plan.prototype->SetEnabled(data.enabled);
  plan.view = ViewOfObject(*plan.prototype);
  for (const auto& [path, value] : data.fields) {
    FieldPath field(plan.view, path);
    // Clone copies outermost members whole, so "states.0.name" needs a type for `states` that can
    // be copied.
    if (!field.First().type().copy) throw Error("{}.{} cannot be set by a template", data.type, path);
    // "states.0.name" and "states.1.name" share the member `states`, which is to be copied once.
    if (!Contains(plan.setMembers, &field.First())) plan.setMembers.push_back(&field.First());

    const View variable = field.In(plan.view.data);
    if (variable.type->kind != Kind::Handle) {
      variable.Parse(value);
    } else if (value.starts_with('#')) {
      // The target is a part of a clone that doesn't exist yet, so only the way to it is kept
      // here.
      plan.parts.push_back(ParsePartLink(std::move(field), std::string_view(value).substr(1)));
    } else {
      plan.assets.push_back({std::move(field), value});
    }
  }
  return plan;
}

std::unique_ptr<Component> Clone(const ComponentPlan& plan) {
  std::unique_ptr<Component> clone(static_cast<Component*>(plan.view.type->createObject().release()));
  clone->SetEnabled(plan.prototype->IsEnabled());
  // Members are located from the record of the described class, not from the Object pointer, so
  // the cast must come first.
  void* record = plan.view.type->fromObject(clone.get());
  for (const Member* member : plan.setMembers) {
    member->type().copy(member->locate(record), member->locate(plan.view.data));
  }
  return clone;
}

// Whether the handle's class fits the object: the cast to that class gives null when it doesn't.
bool Accepts(View handle, Object* object) {
  const auto cast = handle.type->element().fromObject;
  return cast && cast(object);
}

void Place(Node& node, const NodePlacement& placement) {
  node.anchoredPosition = placement.anchoredPosition;
  // With all angles zero, the node keeps the rotation it was created with.
  if (placement.localEulerAngles != Vector3()) node.localRotation = EulerDegrees(placement.localEulerAngles);
  node.localScale = placement.localScale;
  node.anchorMin = placement.anchorMin;
  node.anchorMax = placement.anchorMax;
  node.pivot = placement.pivot;
  node.sizeDelta = placement.sizeDelta;
}

/// The scene walks its trees by recursion.
constexpr int MaxDepth = 128;

}  // namespace

struct Template::NodePlan {
  NodeData data;
  int depth = 0;
  std::vector<ComponentPlan> components;
};

Template::Template(std::string assetName, const TemplateData& data, Handle<Bundle> home)
    : Asset(std::move(assetName)), home_(std::move(home)) {
  if (data.nodes.empty()) throw Error("a template needs a root");
  nodes_ = std::vector<NodePlan>(data.nodes.size());
  for (int i = 0; i < std::ssize(nodes_); ++i) {
    const NodeData& node = data.nodes[i];
    // Build finds a parent among the clones already made, and the depth below is taken from the
    // parent's, so parents must come first. The first node's own parent value is not looked at.
    if (i > 0 && (node.parent < 0 || node.parent >= i)) throw Error("\"{}\" comes before its parent", node.name);
    NodePlan& plan = nodes_[i];
    plan.data = node;
    // The root has depth 0 and its children 1. Depth 128 still passes, and 129 throws.
    plan.depth = i == 0 ? 0 : nodes_[node.parent].depth + 1;
    if (plan.depth > MaxDepth) throw Error("\"{}\" is nested too deeply", node.name);
    // Takes the components out of the stored copy, since the plans replace their text form from
    // here on.
    for (const ComponentData& component : std::exchange(plan.data.components, {})) {
      plan.components.push_back(PlanComponent(component));
    }
  }
  // Waits until all nodes are planned, because a link may point forward.
  for (const NodePlan& node : nodes_) CheckLinks(node);
}

// Stands here because destroying the vector needs the complete NodePlan, which the header only
// declares.
Template::~Template() = default;

Handle<Node> Template::Instantiate(Handle<Node> parent) const {
  const Handle<Node> root = Build(std::move(parent));
  // The root's own flag was held back by Build. Setting it last lets the tree wake with its links
  // in place.
  root->SetActive(nodes_.front().data.active);
  return root;
}

void Template::InstantiateAsScene() const {
  const Handle<Node> root = Build(nullptr);
  // Each child leaves the inactive root here and may wake. The root's own active flag plays no
  // part in a scene.
  for (const Handle<Node>& child : root->ChildHandles()) child->SetParent(nullptr);
  root->Destroy();
}

// Throws while the template is being made, so Link can use the indices of parts without checking
// them again.
void Template::CheckLinks(const NodePlan& node) const {
  for (const ComponentPlan& plan : node.components) {
    for (const PartLink& link : plan.parts) {
      const View handle = link.field.In(plan.view.data);
      bool fits = HasIndex(nodes_, link.node);
      if (fits && link.component) {
        const auto& targets = nodes_[link.node].components;
        fits = HasIndex(targets, *link.component) && Accepts(handle, targets[*link.component].prototype.get());
      } else if (fits) {
        // A link to a whole node fits only a handle to Node itself.
        fits = &handle.type->element() == &TypeOf<Node>();
      }
      if (!fits) {
        throw Error("{}.{} refers to no {}", plan.view.type->name, link.field.First().name,
                    handle.type->element().name);
      }
    }
  }
}

Handle<Node> Template::Build(Handle<Node> parent) const {
  std::vector<Node*> clones;
  clones.reserve(nodes_.size());
  for (const NodePlan& plan : nodes_) {
    const NodeData& data = plan.data;
    const bool isRoot = clones.empty();
    // Children get their own flag at once, as the inactive root above them keeps them from waking.
    Node& node = *Node::Create(data.name, isRoot ? parent : clones[data.parent], !isRoot && data.active);
    if (!data.tag.empty()) node.SetTag(data.tag);
    node.survivesSceneLoads = data.survivesSceneLoads;
    Place(node, data.placement);
    // Attached in the order of the plans, because Link pairs plan i with component i of the clone.
    for (const ComponentPlan& component : plan.components) node.Attach(Clone(component));
    // Also in the order of the plans: data.parent and the links index this list.
    clones.push_back(&node);
  }
  for (size_t i = 0; i < nodes_.size(); ++i) Link(nodes_[i], *clones[i], clones);
  return clones.front();
}

void Template::Link(const NodePlan& node, const Node& clone, std::span<Node* const> clones) const {
  for (size_t i = 0; i < node.components.size(); ++i) {
    const ComponentPlan& plan = node.components[i];
    void* record = plan.view.type->fromObject(clone.Components()[i].get());
    for (const PartLink& link : plan.parts) {
      const Node* target = clones[link.node];
      link.field.In(record).As<AnyHandle>() =
          link.component ? AnyHandle(target->Components()[*link.component].get()) : AnyHandle(target);
    }
    for (const AssetLink& link : plan.assets) {
      // A search that found nothing leaves the handle empty, so the next clone tries again.
      if (!link.asset) link.asset = FindAsset(link.path);
      const View handle = link.field.In(record);
      // On a misfit the error is logged, the field stays as copied from the prototype, and the
      // rest of the clone is still linked.
      if (Accepts(handle, link.asset.Get())) {
        handle.As<AnyHandle>() = link.asset;
      } else {
        LogError("The template {} needs the {} {}, which no open bundle has", name, handle.type->element().name,
                 link.path);
      }
    }
  }
}

Handle<Asset> Template::FindAsset(std::string_view path) const {
  Handle<Asset> asset;
  Guarded("Loading a template's asset", [&] {
    // Other bundles are asked only when the home bundle is gone or gave nothing.
    if (home_) asset = home_->Load(path);
    if (!asset) asset = Bundle::LoadFromAny(path);
  });
  return asset;
}

}  // namespace qiluan
