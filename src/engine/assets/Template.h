#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"

namespace qiluan {

class Bundle;
struct TemplateData;

/// A tree of nodes and components to make clones of: a window, a list cell, a fighter, a scene.
class Template : public Asset {
 public:
  /// The assets it names are sought in `home` first, and then in the other open bundles. Throws when the data names
  /// a class, a member or a node that doesn't exist.
  Template(std::string assetName, const TemplateData& data, Handle<Bundle> home);
  ~Template() override;

  /// A clone, last among the parent's children or at the top of the scene. Nothing in it wakes before all its fields
  /// are set, and those that refer to a part of the template refer to that part of the clone.
  Handle<Node> Instantiate(Handle<Node> parent = nullptr) const;
  /// Clones the root's children to the top of the scene, and wakes them one after another.
  void InstantiateAsScene() const;

  DESCRIBE(Template, (Asset))

 private:
  struct NodePlan;

  void CheckLinks(const NodePlan& node) const;
  /// A clone whose root is still inactive.
  Handle<Node> Build(Handle<Node> parent) const;
  void Link(const NodePlan& node, const Node& clone, std::span<Node* const> clones) const;
  Handle<Asset> FindAsset(std::string_view path) const;

  std::vector<NodePlan> nodes_;
  Handle<Bundle> home_;
};

}  // namespace qiluan
