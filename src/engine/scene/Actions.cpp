/*
 * Finds an action by name, trying a node's components in order before going up to its parent, and
 * calls the first match.
 */
#include "engine/scene/Actions.h"

#include <algorithm>

#include "base/Error.h"
#include "base/Type.h"
#include "engine/scene/Node.h"

namespace qiluan {

void CallAction(Node& node, std::string_view name) {
  for (Handle<Node> holder = &node; holder; holder = holder->Parent()) {
    for (const auto& component : holder->Components()) {
      Component& receiver = *component;
      const Type* type = FindType(typeid(receiver));
      // A component whose class has no registered type is passed over, not an error.
      if (!type) continue;
      const auto action = std::ranges::find(type->actions, name, &Type::Action::name);
      if (action != type->actions.end()) return action->call(receiver);
    }
  }
  throw Error("no component on or above \"{}\" has the action {}", node.name, name);
}

}  // namespace qiluan
