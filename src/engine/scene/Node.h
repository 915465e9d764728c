#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Geometry.h"
#include "base/Object.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// Whether a search goes on into nodes that are switched off.
enum class Inactive { Skip, Include };

/// One object of the scene: a place in the tree, a transform, a rectangle and the components that give it behaviour.
/// The scene owns it; keep a `Handle<Node>`.
///
/// The rectangle hangs between two anchors, given as fractions of the parent's rectangle, and is `sizeDelta` larger
/// than the space between them. The node's own origin lies at `pivot`, a fraction of its rectangle. A node of the
/// world leaves all that alone, and its anchored position is then its local position.
class Node final : public Object {
 public:
  /// A new node, last among the parent's children, or at the top of the scene.
  static Handle<Node> Create(std::string name, Handle<Node> parent = nullptr, bool active = true);
  /// Destroys the node and all below it at the end of the frame.
  void Destroy();
  /// Whether it, or a node above it, is destroyed at the end of this frame.
  bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);

  Handle<Node> Parent() const { return parent_; }
  /// Makes it the last child of `parent`. The local values stay, unless it is to stay where it is in the world.
  void SetParent(Handle<Node> parent, bool keepWorldPosition = false);
  /// Valid until the tree next changes; code that may change it walks `ChildHandles`.
  std::span<Node* const> Children() const { return children_; }
  std::vector<Handle<Node>> ChildHandles() const { return {children_.begin(), children_.end()}; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws when there is no such child.
  Handle<Node> Child(int index) const;
  /// The descendant at a path of names joined by "/", or none.
  Handle<Node> Find(std::string_view path) const;
  /// This node and all below it, each before its children.
  std::vector<Handle<Node>> Subtree(Inactive inactive = Inactive::Include);
  /// Whether it is `ancestor` or lies below it.
  bool IsWithin(const Node& ancestor) const { return this == &ancestor || (parent_ && parent_->IsWithin(ancestor)); }

  /// Later siblings are drawn over earlier ones.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

  Vector3 LocalPosition() const { return anchoredPosition + Vector3(AnchorPoint(), 0); }
  void SetLocalPosition(Vector3 position) { anchoredPosition = position - Vector3(AnchorPoint(), 0); }
  /// In the world.
  Vector3 Position() const { return parent_ ? parent_->ToWorld(LocalPosition()) : LocalPosition(); }
  void SetPosition(Vector3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }
  Quaternion Rotation() const { return parent_ ? parent_->Rotation() * localRotation : localRotation; }
  void SetRotation(Quaternion rotation);
  Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
  Vector3 ToWorld(Vector3 localPoint) const;
  Vector3 ToLocal(Vector3 worldPoint) const;
  /// A point of this node in the space of `ancestor`: `ancestor.ToLocal(ToWorld(point))`, walking only the nodes
  /// between the two when `ancestor` lies above this one.
  Vector3 ToAncestor(const Node& ancestor, Vector3 localPoint) const;

  Vector2 Size() const;
  /// Around the node's own origin.
  Rect LocalRect() const;

  /// The component wakes at once when the node is active.
  template <std::derived_from<Component> T, class... Args>
  Handle<T> AddComponent(Args&&... args) {
    return static_cast<T*>(&Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Attach(std::unique_ptr<Component> component);
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }

  /// The first component that is a `T`, which may also be an interface; null when there is none.
  template <class T>
  T* FindComponent() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  Handle<T> GetComponent() const {
    return FindComponent<T>();
  }
  /// On this node or the nearest above it.
  template <class T>
  Handle<T> GetComponentInParent() const {
    if (T* match = FindComponent<T>()) return match;
    return parent_ ? parent_->GetComponentInParent<T>() : nullptr;
  }
  /// On this node, active or not, or the first below it.
  template <class T>
  Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    if (T* match = FindComponent<T>()) return match;
    for (const Node* child : children_) {
      if (inactive == Inactive::Skip && !child->activeSelf_) continue;
      if (auto match = child->GetComponentInChildren<T>(inactive)) return match;
    }
    return nullptr;
  }
  /// Of this node and of those below it, the first `T` each.
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<Handle<T>> matches;
    for (const Handle<Node>& node : Subtree(inactive)) {
      if (T* match = node->FindComponent<T>()) matches.emplace_back(match);
    }
    return matches;
  }

  std::string name;
  Vector3 anchoredPosition;  ///< Of the pivot, from its place between the anchors.
  Quaternion localRotation;
  Vector3 localScale{1};
  Vector2 anchorMin{0.5f};
  Vector2 anchorMax{0.5f};
  Vector2 pivot{0.5f};
  Vector2 sizeDelta;
  Vector2 fittedSize{-1};  ///< What layout has made of it. Replaces the size along an axis where it is not negative.
  bool survivesSceneLoads = false;  ///< Of a node at the top of the scene.

  DESCRIBE(Node, (), name, anchoredPosition, localRotation, localScale, anchorMin, anchorMax, pivot, sizeDelta)

 private:
  friend class Scene;

  Node() = default;

  Vector2 AnchorPoint() const;
  std::vector<Node*>& Siblings() const;
  /// Brings `activeInHierarchy_` up to date below this node, and then tells the components.
  void PropagateActive();
  void CollectActiveChanges(std::vector<Component*>& changed);

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_;
  bool activeSelf_ = false;
  bool activeInHierarchy_ = false;
  bool doomed_ = false;
  bool retired_ = false;
};

}  // namespace qiluan
