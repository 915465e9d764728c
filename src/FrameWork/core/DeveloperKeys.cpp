/*
 * Polls two keys through the engine's input and runs one action for each. The keys are tested
 * independently, so pressing both in the same frame runs both, the logging first.
 */
#include "FrameWork/core/DeveloperKeys.h"

#include "base/Log.h"
#include "engine/input/Input.h"
#include "game/characters/QLAtrTools.h"
#include "game/characters/realms/Realms.h"
#include "net/NetMsgCenter.h"
#include "services/account/AccountMessages.h"
#include "services/account/UserLoginManager.h"

namespace qiluan {
namespace {

void LogAttackTable() {
  constexpr int BaseAttack = 600;
  const QLAtrTools& growth = QLAtrTools::Instance();
  LogInfo("按下了A");
  // Steps count from 0 across the realms, so step 0 is lv 1, fuLv 1 and step SubLevelCount is lv
  // 2, fuLv 1. Step 0 logs the bare base attack without adding any growth.
  for (int step = 0; step < RealmCount * SubLevelCount; ++step) {
    const int lv = step / SubLevelCount + 1;
    const int fuLv = step % SubLevelCount + 1;
    const int attack = step == 0 ? BaseAttack : growth.GetAtrClip(lv, BaseAttack) + growth.GetDengJiNumber(lv, fuLv, 1);
    LogInfo("玩家等级:{}__主境界:{}__副境界:{}__当前的攻击力:{}", step + 1, lv, fuLv, attack);
  }
}

void SendTestRequest() {
  LogInfo("按下了G");
  NetMsgCenter::Instance().SendMsg(op::Account, account::DeveloperKey,
                                   fmt::format("1{}", UserLoginManager::Instance().GetUserID()));
}

}  // namespace

void CheckDeveloperKeys() {
  const Input& input = Input::Instance();
  if (input.WasKeyPressed(Key::A)) LogAttackTable();
  if (input.WasKeyPressed(Key::G)) SendTestRequest();
}

}  // namespace qiluan
