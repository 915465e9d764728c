/*
 * Tries template values on real components and works out the text by which handles name nodes and
 * components. Nodes refer to one another by index, so a subtree is a range of indices and climbing
 * means following `parent`. The searches rely on `parent` and `end` having been set.
 */
#include "pack/templates/Draft.h"

#include "base/Error.h"
#include "base/TypeOf.h"
#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"

namespace qiluan {

DraftComponent::DraftComponent(const std::string& className)
    : sample(CreateComponent(className)), view(ViewOfObject(*sample)), data{.type = className} {}

std::string DraftComponent::NextEntry(const std::string& path) const {
  const View list = At(path);
  // The index is the current size: a list of two gives "path.2".
  const std::string entry = fmt::format("{}.{}", path, list.Size());
  At(entry);
  return entry;
}

DraftComponent* DraftNode::Find(std::string_view className) {
  const auto found = std::ranges::find_if(components, [&](const auto& each) { return each.data.type == className; });
  return found == components.end() ? nullptr : &*found;
}

// "#4" is node 4 and "#4.1" its second component. A derived class fits too.
std::string Draft::LinkTo(int node, const Type& type) const {
  if (&type == &TypeOf<Node>()) return fmt::format("#{}", node);
  for (int below = node; below < nodes[node].end; ++below) {
    const auto& components = nodes[below].components;
    const auto found = std::ranges::find_if(components, [&](const auto& each) { return each.Is(type); });
    if (found != components.end()) return fmt::format("#{}.{}", below, found - components.begin());
  }
  throw Error("there is no {} on or below \"{}\"", type.name, nodes[node].data.name);
}

int Draft::FindNamed(int from, std::string_view name) const {
  for (int top = from; top >= 0; top = nodes[top].data.parent) {
    // Each round takes in the whole subtree of `top`, so among equal names the first in node order
    // wins.
    for (int node = top; node < nodes[top].end; ++node) {
      if (nodes[node].data.name == name) return node;
    }
  }
  throw Error("no node is named \"{}\"", name);
}

const Type* HandleTarget(const Type& type) {
  if (type.kind == Kind::List) return type.element().kind == Kind::Handle ? &type.element().element() : nullptr;
  return type.kind == Kind::Handle ? &type.element() : nullptr;
}

bool IsAssetClass(const Type& type) { return &type == &TypeOf<Asset>() || (type.base && IsAssetClass(*type.base)); }

}  // namespace qiluan
