#include "FrameWork/ui/Movers.h"

#include "FrameWork/core/GameStartManager.h"
#include "engine/draw/ScreenSpace.h"
#include "engine/ui/Canvas.h"

namespace qiluan {
namespace {

constexpr float RestDistance = 0.1f;
constexpr float ScreenUnitsPerPanUnit = 0.4f;  ///< The mountains are far away.

}  // namespace

void QLImgMove::SetPos(Vector3 posF, float speedM) {
  pos = posF;
  speed = speedM;
  isCan = true;
}

void QLImgMove::Update() {
  if (!isCan) return;
  const Vector3 next = Lerp(GetNode().LocalPosition(), pos, speed);
  GetNode().SetLocalPosition(next);
  isCan = glm::distance(next, pos) > RestDistance;
}

void AutoRotation::Update() {
  Quaternion& rotation = GetNode().localRotation;
  rotation = glm::normalize(rotation * EulerDegrees({0, 1, 0}));
}

void MapBackdrop::Update() {
  const Vector3 camera = GameStartManager::Instance()->mMainCamera->GetNode().Position();
  GetNode().SetPosition({camera.x, camera.y, 0});
  // Whole units, so that the pan's long, slow end doesn't redraw the screen in every frame.
  landscape->anchoredPosition.x = -std::round(glm::mod(camera.x * ScreenUnitsPerPanUnit, ScreenWidth));
}

}  // namespace qiluan
