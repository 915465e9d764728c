/*
 * Moves the main camera a little at each fixed step towards a target drawn at random. `Init` must
 * find the camera's node first, as the steps do nothing without it.
 */
#include "game/combat/stage/QLCameraManager.h"

#include "FrameWork/core/GameStartManager.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"

namespace qiluan {
namespace {

constexpr float RestingDistance = 0.1f;
constexpr float PanFraction = 0.01f;

// Where a target may lie; the upper bounds are left out.
constexpr glm::ivec2 LowestTarget{-7300, -3800};
constexpr glm::ivec2 HighestTarget{290, 220};

}  // namespace

void QLCameraManager::Init() { camObj = &GameStartManager::Instance()->mMainCamera->GetNode(); }

void QLCameraManager::FixUpdate() {
  if (!isCanMove || !camObj) return;
  const Vector3 position = camObj->LocalPosition();
  if (glm::distance(position, targetPos) <= RestingDistance) return;
  // The step is a share of what is left, so the pan slows down: 100 away it moves 1, then 0.99.
  camObj->SetLocalPosition(Lerp(position, targetPos, PanFraction));
}

void QLCameraManager::SetCamerMove(bool isSet) {
  if (isCanMove) {
    // Drawn only if the pan was on, so the first start heads for the initial target at the origin.
    targetPos = Vector3{RandomRange(LowestTarget.x, HighestTarget.x), RandomRange(LowestTarget.y, HighestTarget.y), 0};
  }
  isCanMove = isSet;
}

}  // namespace qiluan
