#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "game/items/backpack/UIBackpackPanel.h"

namespace qiluan {

/// A floor cell of the sample backpack, which holds at most one item, lights up under the pointer and shows the
/// detail of its item.
class FloorItem : public Component, public HoverHandler {
 public:
  static constexpr Color Lit{1, 1, 0, 1};

  void Init(Handle<UIBackpackPanel> panel);
  void SetNowPropObj(Handle<Node> obj) { nowPropItemObj = std::move(obj); }
  Handle<Node> GetPropObj() const { return nowPropItemObj; }
  void Close() { nowPropItemObj = nullptr; }

  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

  Handle<Node> nowPropItemObj;  ///< None when the cell is empty.
  Handle<UIBackpackPanel> backpackPanel;
  Handle<Image> backImg;
  Color backColor;  ///< Its look when the pointer is elsewhere.
  DESCRIBE(FloorItem, (Component), nowPropItemObj, backpackPanel, backColor)
};

}  // namespace qiluan
