#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace qiluan {

/// Idle clones of one template, switched off and left under the parent they had. One that dies with that parent,
/// idle or in use, is released by the pool.
class NodePool {
 public:
  /// At most `capacity` clones stay idle, each moved to `parking` if there is one.
  NodePool(std::string templatePath, int capacity, std::optional<Vector3> parking = std::nullopt)
      : templatePath_(std::move(templatePath)), capacity_(capacity), parking_(parking) {}

  /// A new clone; none when the template doesn't load.
  Handle<Node> Load(Handle<Node> parent);
  /// The clone that has been idle longest, or else a new one under `parent`.
  Handle<Node> Take(Handle<Node> parent, bool active = true);
  /// The wanted clone that came back last, still inactive; none when there is none.
  Handle<Node> TakeNewest(const std::function<bool(const Node&)>& isWanted);

  /// Keeps the clone, or releases it when the pool is full.
  void Recycle(Handle<Node> obj);
  /// Releases the idle clones.
  void Clear();

  int IdleCount() const { return static_cast<int>(idle_.size()); }

 private:
  void ReleaseDead();

  std::string templatePath_;
  int capacity_;
  std::optional<Vector3> parking_;
  std::vector<Handle<Node>> clones_;  ///< Idle or in use.
  std::vector<Handle<Node>> idle_;    ///< In the order they came back.
};

}  // namespace qiluan
