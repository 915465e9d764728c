#pragma once

#include <string>
#include <string_view>

#include "base/Value.h"
#include "engine/scene/Node.h"

// How a scenario names what is on the screen.

namespace qiluan::play {

/// The node of the open window of that name, or else of the first active component of that class; or none.
Handle<Node> FindWindow(std::string_view name);

/// What `path` leads to from `owner`, which is a name for `FindWindow`, a node or a component. A path is made of
/// members ("a.b"), elements as Lua counts them ("a[1]"), and children by name or from 0 ("a/name", "a/0"). The
/// members of a node include those of its components, and then the nodes below it. Throws when it leads nowhere.
View FindField(const Value& owner, std::string_view path);

/// The node that the field is, or that it is a component of.
Node& FindControl(const Value& owner, std::string_view path = "");

/// What the input field or the text on the node shows, or else the first one below it.
std::string ShownText(Node& node);

}  // namespace qiluan::play
