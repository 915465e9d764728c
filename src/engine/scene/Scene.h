#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

namespace qiluan {

/// Owns every node and calls their components. Nothing is freed before the end of the frame, so no callback ever
/// loses the object it runs on.
class Scene {
 public:
  /// The nodes without a parent. Valid until the tree next changes.
  std::span<Node* const> Roots() const { return roots_; }
  /// The nodes with this tag that are active in the hierarchy, in the order they were created.
  std::vector<Handle<Node>> FindWithTag(std::string_view tag) const;
  int NodeCount() const { return static_cast<int>(nodes_.size()); }

  // The phases of a frame. Components are updated in the order they started.
  void FixedUpdate();
  void Update();
  void DestroyPending();

  void DestroyAll();

 private:
  friend class Component;
  friend class Node;

  using UpdateList = std::vector<Handle<Component>>;

  Node& Adopt(std::unique_ptr<Node> node);
  void QueueStart(Component& component) { starting_.emplace_back(&component); }
  void StartQueued();
  void UpdateEach(UpdateList& list, void (Component::*callback)(), bool Component::*wanted, const char* name);
  /// Tells the components below `node` of their end, parents first, and adds the nodes to `retired`.
  void Retire(Node& node, std::vector<Node*>& retired);
  void Free(Node& node);

  std::unordered_map<const Node*, std::unique_ptr<Node>> nodes_;
  std::vector<Node*> roots_;
  std::map<std::string, std::map<int, Node*>, std::less<>> tagged_;  ///< By tag, then by instance id.
  std::vector<Handle<Node>> doomed_;
  UpdateList starting_;
  UpdateList updating_;
  UpdateList fixedUpdating_;
};

}  // namespace qiluan
