#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Node.h"

namespace qiluan {

/// A screen built by hand: a canvas under a camera away from the origin, as the game has it.
class UiParts {
 public:
  UiParts();

  /// A node of that size and place, with a component.
  template <class T>
  Handle<T> Add(const Handle<Node>& parent, Vector2 size = {}, Vector2 position = {}) {
    const Handle<Node> node = Node::Create("node", parent);
    node->sizeDelta = size;
    node->anchoredPosition = {position, 0};
    return node->AddComponent<T>();
  }

  Handle<Sprite> MakeSprite(const Bitmap& bitmap, float border = 0);

  Handle<Node> root;

 private:
  std::vector<std::unique_ptr<Sprite>> sprites_;
};

inline Handle<Node> NodeOf(const Handle<Component>& component) { return &component->GetNode(); }

}  // namespace qiluan
