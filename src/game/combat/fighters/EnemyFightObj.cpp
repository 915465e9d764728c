/*
 * Binds an enemy's live record to a bar and its skills, and gives the enemy back to its pool at
 * the end. Without a bar the enemy still joins the fight, only unseen by the gauges.
 */
#include "game/combat/fighters/EnemyFightObj.h"

#include <utility>

#include "FrameWork/res/ObjectManager.h"
#include "game/combat/QLFightCreateObjManager.h"
#include "game/combat/enemies/QLEnemyAtr.h"
#include "game/combat/overlay/UIFightCom.h"
#include "game/combat/stage/FighterPools.h"

namespace qiluan {

void EnemyFightObj::Init(Ref<QLEnemyAtr> data, Handle<Node> barParent, const std::vector<int>& skillMap, Vector3 scale,
                         std::string nameStr, std::string jingJieStr) {
  atr = data;
  if (TakeBar(std::move(barParent), {-2000, 2000, 0})) {
    fightCom->Init(&GetNode(), data->PingZhiLv, data->ImgPath, data->Id, false);
    LabelBar(std::move(nameStr), std::move(jingJieStr), scale);
  }
  JoinFight(skillMap);
}

void EnemyFightObj::DisposePrefab() {
  // The report goes out while the record, bar and skills are still set, since the next call clears
  // them.
  QLFightCreateObjManager::Instance().OnEnemyDead(&GetNode());
  DisposeAllData();
  QLEnemyFightManager::Instance().DisposeEnemy(&GetNode());
}

void EnemyFightObj::OnDestroy() {
  // A bar is still held here only if DisposeUi or DisposeAllData has not dropped it before.
  if (uiObj) ObjectManager::Instance().ReleaseObject(uiObj);
}

}  // namespace qiluan
