/*
 * On each update, moves the open detail panel to the pointer, keeping its z, and logs the
 * pointer's place about once a second.
 */
#include "game/items/backpack/UIBackpackPanel.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace qiluan {

void UIBackpackPanel::Update() {
  if (showPanel && showPanel->IsActiveInHierarchy()) {
    const Vector2 pointer = Input::Instance().MousePosition();
    showPanel->anchoredPosition = Vector3(pointer, showPanel->anchoredPosition.z);
  }
  // The timer starts at 1, so the first update logs at once.
  x += DeltaTime();
  if (x < 1) return;
  x = 0;
  const Vector2 pointer = Input::Instance().MousePosition();
  LogInfo("{},{}", pointer.x, pointer.y);
}

}  // namespace qiluan
