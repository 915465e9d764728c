#pragma once

#include <string_view>

namespace qiluan {

class Node;

/// Calls the action of that name (`Type::AddAction`) on the first component that has it, on the node or the nearest
/// above it. Throws when none has.
void CallAction(Node& node, std::string_view name);

}  // namespace qiluan
