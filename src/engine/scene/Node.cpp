/*
 * Builds and changes the scene's tree and works out places and sizes from it on demand, up through
 * the parents, so no transform has to be refreshed after a change. What is stored is whether a
 * node is active in the hierarchy, and calls that can alter this end in `PropagateActive`. It
 * settles the flags of the whole subtree before a component hears of it.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Strings.h"
#include "engine/Engine.h"

namespace qiluan {
namespace {

Scene& CurrentScene() { return Engine::Current().GetScene(); }

void CollectSubtree(Node& node, Inactive inactive, std::vector<Handle<Node>>& nodes) {
  nodes.emplace_back(&node);
  for (Node* child : node.Children()) {
    if (inactive == Inactive::Include || child->IsActiveSelf()) CollectSubtree(*child, inactive, nodes);
  }
}

}  // namespace

Handle<Node> Node::Create(std::string name, Handle<Node> parent, bool active) {
  Node& node = CurrentScene().Adopt(std::unique_ptr<Node>(new Node));
  node.name = std::move(name);
  node.parent_ = parent.Get();
  node.Siblings().push_back(&node);
  node.SetActive(active);
  return &node;
}

void Node::Destroy() {
  // The flag keeps a node from being listed twice.
  if (!std::exchange(doomed_, true)) CurrentScene().doomed_.emplace_back(this);
}

void Node::SetActive(bool active) {
  activeSelf_ = active;
  PropagateActive();
}

void Node::SetTag(std::string tag) {
  auto& tagged = CurrentScene().tagged_;
  if (!tag_.empty()) tagged[tag_].erase(InstanceId());
  tag_ = std::move(tag);
  if (!tag_.empty()) tagged[tag_].emplace(InstanceId(), this);
}

void Node::SetParent(Handle<Node> parent, bool keepWorldPosition) {
  if (parent && parent->IsWithin(*this)) throw Error("\"{}\" cannot be put below itself", name);
  // Read while the old parent still counts. `Siblings` goes by `parent_` too, so the node leaves
  // the old list before the change and joins the new one after it.
  const Vector3 position = Position();
  std::erase(Siblings(), this);
  parent_ = parent.Get();
  Siblings().push_back(this);
  if (keepWorldPosition) SetPosition(position);
  // Comes last, so that components which wake here find the node in its final place.
  PropagateActive();
}

Handle<Node> Node::Child(int index) const {
  if (!HasIndex(children_, index)) throw Error("\"{}\" has no child {}", name, index);
  return children_[index];
}

Handle<Node> Node::Find(std::string_view path) const {
  std::span<Node* const> candidates = children_;
  Node* node = nullptr;
  for (const std::string_view step : Split(path, '/')) {
    // The first sibling of that name is taken for good: if two are called A and only the second
    // has a child B, "A/B" finds nothing.
    const auto child = std::ranges::find(candidates, step, &Node::name);
    if (child == candidates.end()) return nullptr;
    node = *child;
    candidates = node->children_;
  }
  return node;
}

std::vector<Handle<Node>> Node::Subtree(Inactive inactive) {
  std::vector<Handle<Node>> nodes;
  CollectSubtree(*this, inactive, nodes);
  return nodes;
}

int Node::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Node::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts without the node itself. Moving A to 1 in A, B, C gives B, A, C, and an index
  // of 3 is clamped to 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetRotation(Quaternion rotation) {
  localRotation = parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation;
}

Vector3 Node::ToWorld(Vector3 localPoint) const {
  const Vector3 inParent = LocalPosition() + localRotation * (localScale * localPoint);
  return parent_ ? parent_->ToWorld(inParent) : inParent;
}

Vector3 Node::ToLocal(Vector3 worldPoint) const {
  const Vector3 inParent = parent_ ? parent_->ToLocal(worldPoint) : worldPoint;
  return glm::inverse(localRotation) * (inParent - LocalPosition()) / localScale;
}

Vector3 Node::ToAncestor(const Node& ancestor, Vector3 localPoint) const {
  Vector3 point = localPoint;
  for (const Node* node = this; node != &ancestor; node = node->parent_) {
    // Past the top without meeting `ancestor`, so it isn't above this node and the way leads
    // through the world.
    if (!node) return ancestor.ToLocal(ToWorld(localPoint));
    point = node->LocalPosition() + node->localRotation * (node->localScale * point);
  }
  return point;
}

Vector2 Node::Size() const {
  if (fittedSize.x >= 0 && fittedSize.y >= 0) return fittedSize;
  const bool stretches = parent_ && anchorMin != anchorMax;
  // Between anchors 0 and 1 in a parent 200 wide, a `sizeDelta` of -20 gives 180. With equal
  // anchors the parent isn't asked.
  const Vector2 size = stretches ? sizeDelta + parent_->Size() * (anchorMax - anchorMin) : sizeDelta;
  return {fittedSize.x < 0 ? size.x : fittedSize.x, fittedSize.y < 0 ? size.y : fittedSize.y};
}

Rect Node::LocalRect() const {
  const Vector2 size = Size();
  return {-pivot * size, (1.0f - pivot) * size};
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.node_ = this;
  // On a node that is already retired, the component gets no callbacks.
  attached.retired_ = retired_;
  attached.CatchUp();
  return attached;
}

Vector2 Node::AnchorPoint() const {
  if (!parent_) return {};
  // Where the pivot belongs between the anchors, measured from the parent's own pivot. With both
  // anchors at 1 and the parent's pivot at 0.5, a parent 200 wide gives 100.
  const Vector2 fraction = anchorMin + (anchorMax - anchorMin) * pivot - parent_->pivot;
  // Centred nodes skip the parent's size, which may take a walk up the tree.
  return fraction == Vector2() ? fraction : fraction * parent_->Size();
}

std::vector<Node*>& Node::Siblings() const { return parent_ ? parent_->children_ : CurrentScene().roots_; }

void Node::PropagateActive() {
  std::vector<Component*> changed;
  CollectActiveChanges(changed);
  // `CatchUp` reads the flags as they are by then, so if an earlier callback switched nodes again,
  // the later state holds.
  for (Component* component : changed) component->CatchUp();
}

void Node::CollectActiveChanges(std::vector<Component*>& changed) {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // An unchanged flag ends the descent, because the nodes below depend on nothing higher up than
  // this.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  // Children come before the node's own components, so they are awake when its `Awake` runs.
  for (Node* child : children_) child->CollectActiveChanges(changed);
  for (const auto& component : components_) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component.get());
  }
}

}  // namespace qiluan
