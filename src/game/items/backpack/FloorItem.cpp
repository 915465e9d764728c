/*
 * Reacts to the pointer entering or leaving a cell, and shares the result through the panel given
 * to Init; until then both handlers return at once.
 */
#include "game/items/backpack/FloorItem.h"

namespace qiluan {

void FloorItem::Init(Handle<UIBackpackPanel> panel) {
  backpackPanel = std::move(panel);
  backImg = GetNode().GetComponent<Image>();
}

void FloorItem::OnPointerEnter(const PointerEvent&) {
  if (!backpackPanel) return;
  backpackPanel->nowPutFloorObj = &GetNode();
  if (backImg) backImg->color = Lit;
  // The detail opens only for a filled cell, and not during a drag.
  if (nowPropItemObj && !backpackPanel->isDraging && backpackPanel->showPanel)
    backpackPanel->showPanel->SetActive(true);
}

void FloorItem::OnPointerExit(const PointerEvent&) {
  if (!backpackPanel) return;
  // A drag keeps the last entered cell on record.
  if (!backpackPanel->isDraging) backpackPanel->nowPutFloorObj = nullptr;
  if (backImg) backImg->color = backColor;
  if ((nowPropItemObj || backpackPanel->isDraging) && backpackPanel->showPanel) {
    backpackPanel->showPanel->SetActive(false);
  }
}

}  // namespace qiluan
