/*
 * Converts positions with the UI camera that GameStartManager holds, so that object must exist
 * before a call.
 */
#include "FrameWork/tools/CamerTools.h"

#include "FrameWork/core/GameStartManager.h"
#include "engine/ui/Canvas.h"

namespace qiluan {

Vector3 CamerTools::GetWorldToScreenPos(Vector3 wordPos) {
  const Camera& camera = *GameStartManager::Instance()->mUiCamera;
  return camera.WorldToScreenPoint(wordPos) + wordPos - camera.WorldToScreenPoint(camera.GetNode().LocalPosition());
}

void CamerTools::WorldToScreen(Vector3 wordPos, Handle<Node> rect) {
  rect->SetLocalPosition(GetWorldToScreenPos(wordPos));
}

Vector3 QLTransformTools::GetUIJiaoZhengPos(Vector3 pos) const {
  const Vector3 camera = GameStartManager::Instance()->objUICam->LocalPosition();
  // Only x and y shift: (5, 3, 9) with the camera at (2, 1, -10) gives (3, 2, 9).
  return {pos.x - camera.x, pos.y - camera.y, pos.z};
}

}  // namespace qiluan
