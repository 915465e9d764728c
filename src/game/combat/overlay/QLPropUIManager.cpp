/*
 * Flies drop icons towards the fight's current target and pools them by item. StarMove and
 * Recycle, offered as animation actions, bracket the flight, while Update only steers. A recycled
 * icon keeps its id and sprite, which is how GetObj can find it for the same item later.
 */
#include "game/combat/overlay/QLPropUIManager.h"

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/tools/CamerTools.h"
#include "base/Type.h"
#include "game/combat/QLFightCreateObjManager.h"
#include "game/items/props/QLPropData.h"

namespace qiluan {
namespace {

/// Of the way that is left, each frame.
constexpr float FlightFraction = 0.02f;

}  // namespace

void PropItemUi::Annotate(Type& type) {
  type.AddAction("StarMove", &PropItemUi::StarMove);
  type.AddAction("Recycle", &PropItemUi::Recycle);
}

void PropItemUi::SetInit(int mid, std::string path, Handle<Sprite> sprite) {
  // Without a sprite the id stays unset too, so the icon is not later taken for this item.
  if (!sprite) return;
  uiSprite.Adopt(uiImg, sprite, std::move(path));
  id = mid;
}

void PropItemUi::Update() {
  if (!isCanMove) return;
  // Asked anew each frame, so the icon turns when the target changes and stays put while there is
  // none.
  targetTF = QLFightCreateObjManager::Instance().GetTFTarget();
  if (!targetTF) return;
  Node& icon = *GetNode().Parent();
  const Vector3 goal = CamerTools::GetWorldToScreenPos(targetTF->LocalPosition());
  // With 100 units left, one frame leaves 98 and the next 96.04. The icon slows and never quite
  // arrives; Recycle ends the flight.
  icon.SetLocalPosition(Lerp(icon.LocalPosition(), goal, FlightFraction));
}

void PropItemUi::Recycle() {
  isCanMove = false;
  targetTF = nullptr;
  QLPropUIManager::Instance().RecycleObj(GetNode().Parent());
}

void PropItemUi::Dispose() {
  targetTF = nullptr;
  uiSprite.Clear();
}

Handle<Node> QLPropUIManager::GetObj(int id, Handle<Node> parent) {
  if (!parent && !uiTF) uiTF = GameStartManager::Instance()->uiWindRoot;
  // Only an icon with the same id will do, as the sprite is not changed on reuse.
  const Handle<Node> idle = objPoolMap.TakeNewest([id](const Node& obj) {
    const auto icon = obj.GetComponentInChildren<PropItemUi>();
    return icon && icon->id == id;
  });
  return idle ? idle : LoadObj(id, parent ? parent : uiTF);
}

Handle<Node> QLPropUIManager::LoadObj(int id, Handle<Node> parent) {
  const Handle<Node> obj = objPoolMap.Load(std::move(parent));
  if (!obj) return nullptr;
  const auto icon = obj->GetComponentInChildren<PropItemUi>();
  const QLPropData* row = QLPropDataManager::Instance().FindRow(id);
  if (icon && row) icon->SetInit(id, row->ImgPath, SpriteManager::Instance().GetSprite(row->ImgPath));
  return obj;
}

}  // namespace qiluan
