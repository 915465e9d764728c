#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Geometry.h"
#include "base/Type.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// One value that a template sets.
struct FieldData {
  /// Member names and list indices joined by ".", as in "states.0.name". An index may be one past its list's end.
  std::string path;
  /// The text form that `View::Parse` reads. For a handle: an asset's path, "#3" for node 3, or "#3.1" for that
  /// node's component 1.
  std::string value;
  DESCRIBE(FieldData, (), path, value)
};

/// A component of a template's node, by the name of its registered class.
struct ComponentData {
  std::string type;
  bool enabled = true;
  std::vector<FieldData> fields;
  DESCRIBE(ComponentData, (), type, enabled, fields)
};

/// Where a template's node lies in its parent: the members of `Node` that have the same names.
struct NodePlacement {
  Vector3 anchoredPosition;
  Vector3 localEulerAngles;  ///< In degrees.
  Vector3 localScale{1};
  Vector2 anchorMin{0.5f};
  Vector2 anchorMax{0.5f};
  Vector2 pivot{0.5f};
  Vector2 sizeDelta;
  DESCRIBE(NodePlacement, (), anchoredPosition, localEulerAngles, localScale, anchorMin, anchorMax, pivot, sizeDelta)
};

/// A node of a template.
struct NodeData {
  int parent = -1;  ///< An earlier node; -1 for the first, which is the root.
  bool active = true;
  bool survivesSceneLoads = false;
  std::string name;
  std::string tag;
  NodePlacement placement;
  std::vector<ComponentData> components;
  DESCRIBE(NodeData, (), parent, active, survivesSceneLoads, name, tag, placement, components)
};

/// A template as a bundle stores it.
struct TemplateData {
  static TemplateData FromBytes(std::string_view bytes);
  std::string ToBytes() const;

  std::vector<NodeData> nodes;
  DESCRIBE(TemplateData, (), nodes)
};

/// The way from a record to one variable in it.
class FieldPath {
 public:
  /// Finds a `FieldData::path` in the record, growing its lists on the way. Throws when there is no such variable.
  FieldPath(View record, std::string_view path);

  /// The variable in a record of the same class whose lists are at least as long.
  View In(void* record) const;
  /// The member of the record that holds the variable.
  const Member& First() const { return *steps_.front().member; }

 private:
  /// To a record's member, or else to a list's element.
  struct Step {
    const Member* member = nullptr;
    size_t index = 0;
  };

  static View Take(Step step, View from);

  const Type* type_;
  std::vector<Step> steps_;
};

/// A new component, on no node yet, of the registered class of that name. Throws when there is none.
std::unique_ptr<Component> CreateComponent(std::string_view className);

}  // namespace qiluan
