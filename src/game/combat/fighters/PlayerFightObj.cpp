/*
 * Puts the player's character or a partner into the fight with the record it is given, and resets
 * a partner's or player's data when it leaves. The id links the two ends: Init stores it and
 * DisposeAllData uses it up.
 */
#include "game/combat/fighters/PlayerFightObj.h"

#include <utility>

#include "base/Log.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/combat/QLFightCreateObjManager.h"
#include "game/combat/overlay/UIFightCom.h"
#include "game/combat/stage/FighterPools.h"

namespace qiluan {

void PlayerFightObj::Init(Ref<QLUserSelfAtr> selfAtr, Handle<Node> barParent, const std::vector<int>& skillMap,
                          const std::string& imgPath, Vector3 scale, int mid, std::string nameStr,
                          std::string jingJieStr) {
  id = mid;
  if (!selfAtr) return LogError("QLUserSelfAtr is null");
  atr = selfAtr;
  const QLHuoBanData* row = QLHuoBanDataManager::Instance().FindRow(id);
  // Without a bar or a table row the labelling is skipped, yet the fighter still joins with its
  // skills.
  if (TakeBar(std::move(barParent), {-2000, -2000, 0}) && row) {
    fightCom->Init(&GetNode(), row->PingZhiLv, imgPath, row->Id, true);
    LabelBar(std::move(nameStr), std::move(jingJieStr), scale);
  }
  JoinFight(skillMap);
}

void PlayerFightObj::DisposePrefab() {
  QLFightCreateObjManager::Instance().OnPlayerDead(&GetNode());
  DisposeAllData();
  QLPlayerFightManager::Instance().RecyclePlayer(&GetNode());
}

void PlayerFightObj::DisposeAllData() {
  // An id of 0 means the reset is done, so a second call does not repeat it.
  if (id != 0) QLHuoBanManager::Instance().ChongZhiHuoBanData(id);
  id = 0;
  Fighter::DisposeAllData();
}

}  // namespace qiluan
