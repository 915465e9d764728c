#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/TemplateData.h"

namespace qiluan {

/// A component of a template in the making. Each value is tried on a real one, which finds every misfit now.
struct DraftComponent {
  explicit DraftComponent(const std::string& className);

  /// Whether it is of that class or of one derived from it.
  bool Is(const Type& type) const { return type.fromObject && type.fromObject(sample.get()); }
  View At(const std::string& path) const { return FieldPath(view, path).In(view.data); }
  /// The path of one more entry of the list at `path`.
  std::string NextEntry(const std::string& path) const;

  std::unique_ptr<Component> sample;
  View view;
  ComponentData data;
  std::set<std::string> given;  ///< The paths that have a value, or are about to get one.
};

/// A node of a template in the making.
struct DraftNode {
  /// The component of exactly that class, or null.
  DraftComponent* Find(std::string_view className);

  std::string where;
  NodeData data;
  int end = 0;  ///< Its subtree is the nodes from it up to this one.
  std::vector<DraftComponent> components;
};

/// The nodes of a template, each before its children, and the search for what a handle among them refers to.
struct Draft {
  /// The `FieldData::value` that gives a handle to `type` the node, or the first fitting component on or below it.
  std::string LinkTo(int node, const Type& type) const;
  /// The node of that name that is nearest: below `from`, or else below the nearest node above it.
  int FindNamed(int from, std::string_view name) const;

  std::deque<DraftNode> nodes;
};

/// The class that a handle, or each in a list of handles, refers to; null for any other type.
const Type* HandleTarget(const Type& type);

bool IsAssetClass(const Type& type);

}  // namespace qiluan
