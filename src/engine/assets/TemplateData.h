#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Type.h"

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

/// A node of a template.
struct NodeData {
  int parent = -1;  ///< An earlier node; -1 for the first, which is the root.
  bool active = true;
  bool survivesSceneLoads = false;
  std::string tag;
  std::vector<FieldData> fields;  ///< Of `Node`.
  std::vector<ComponentData> components;
  DESCRIBE(NodeData, (), parent, active, survivesSceneLoads, tag, fields, components)
};

/// A template as a bundle stores it.
struct TemplateData {
  static TemplateData FromBytes(std::string_view bytes);
  std::string ToBytes() const;

  std::vector<NodeData> nodes;
  DESCRIBE(TemplateData, (), nodes)
};

/// The variable at a `FieldData::path` in the record, growing lists on the way. Throws when there is none.
View FieldAt(View record, std::string_view path);

}  // namespace qiluan
