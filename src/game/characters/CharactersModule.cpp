/*
 * Connects the player, realm and partner code to the rest of the program. RegisterCharacters
 * registers types, the entry to the attribute window, reply handlers and the feature's hooks.
 * Script bindings, the developer key and the start-up steps are only handed over as callbacks, so
 * registering starts none of the managers named in them.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/QLNeiRongManager.h"
#include "FrameWork/ui/WindowEntries.h"
#include "engine/script/ScriptApi.h"
#include "game/characters/Attributes.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/QLAtrTools.h"
#include "game/characters/UIUserAttibutePanel.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/characters/partners/UserHuoBanHandler.h"
#include "game/characters/player/AttributeHandlers.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/characters/player/QLUserSaveAtrManager.h"
#include "game/characters/realms/QLXiuLianAtr.h"
#include "game/characters/realms/Realms.h"
#include "net/ReplyHandlers.h"

namespace qiluan {
namespace {

// Logs the attack for every realm and sub-level in order, counting both from 1. With ten
// sub-levels, step 10 is realm 2, sub-level 1, and logs 1200 + 21 = 1221.
void LogAttackTable() {
  constexpr int BaseAttack = 600;
  const QLAtrTools& growth = QLAtrTools::Instance();
  LogInfo("按下了A");
  for (int step = 0; step < RealmCount * SubLevelCount; ++step) {
    const int lv = step / SubLevelCount + 1;
    const int fuLv = step % SubLevelCount + 1;
    // The first step logs the bare base value; the formula would give 600 + 11 = 611 there.
    const int attack = step == 0 ? BaseAttack : growth.GetAtrClip(lv, BaseAttack) + growth.GetDengJiNumber(lv, fuLv, 1);
    LogInfo("玩家等级:{}__主境界:{}__副境界:{}__当前的攻击力:{}", step + 1, lv, fuLv, attack);
  }
}

void RegisterCharacterTypes() {
  RegisterTypes<QLUserSelfAtrConfigData, QLXiuLianAtrConfigData, QLHuoBanDataConfig, QLTuoPoManager, LingShiProp>();
  RegisterTypes<UIUserAttibutePanel>();
}

void BindCharacters(ScriptApi& api) {
  api.Names(cultivation::Names, attributes::Names, partners::Names, character::Names, realms::Names);
  SCRIPT_CLASS(api, QLUserPerManager, GetUserAttribute, GetUserXiuLianAttribute, GetSkillMap);
  // GetPower takes a plain reference to the combat values, while scripts hold a Ref, so the lambda
  // unwraps it.
  SCRIPT_CLASS(api, QLAtrTools).Method("GetPower", [](QLAtrTools& tools, Ref<QLUserSelfAtr> values) {
    return tools.GetPower(*values);
  });
  SCRIPT_CLASS(api, QLJingJieManager, GetJingJieName, GetJieCengName, GetTitle, GetAllJingJingName);
  SCRIPT_CLASS(api, QLHuoBanDataManager, GetData);
  SCRIPT_CLASS(api, QLHuoBanManager, GetAllSZHuoBanData, GetAllSZIDList, GetHuoBanData, GetPlayerAtr,
               IsYongYouThisHuoBan, GetPlayerAtrByEndChange, GetAllHuoBanSkill, SetAtrLv, CheckIsInFightList,
               ChongZhiHuoBanData);
  SCRIPT_CLASS(api, QLHuoBanSelectManager, SetMainId, OnEndIdSelect);
}

}  // namespace

void RegisterCharacters() {
  RegisterCharacterTypes();
  // The callback sets the shown character back to the player, so a partner picked earlier does not
  // carry over into a window opened by this button.
  DeclareEntry("UIQLUserPlayPanel", "btnUserAttribute", "UIUserAttibutePanel",
               [] { QLHuoBanSelectManager::Instance().SetMainId(PlayerId); });
  // Stores a function rather than the names, so they are read when somebody asks and not during
  // registration.
  QLNeiRongManager::Instance().allRealmNames = [] { return QLJingJieManager::Instance().GetAllJingJingName(); };
  auto& replies = ReplyHandlers::Instance();
  replies.Add<XiuLianAttributeHandler>(op::Cultivation);
  replies.Add<GeRenAttributeHandler>(op::Attributes);
  // The partner-progression replies of the same opcode lie outside these, with their own features, and so do the
  // learnt skills, with the divine powers.
  replies.Add<UserHuoBanHandler>(op::Partners, {partners::Roster, partners::ChangeSkills});
  // Each pair is the first and last subcode taken. The pair above covers 1 to 4, and this one
  // covers 8 alone, which leaves 6 and 7 out.
  replies.Add<UserHuoBanHandler>(op::Partners, {partners::NewPartner, partners::NewPartner});
  FeatureRegistry::Instance()
      .Add("characters")
      .Bind(BindCharacters)
      .DeveloperKey(1, Key::A, LogAttackTable)
      .AtConfigStart(1, [](Handle<Component> owner) { QLUserSaveAtrManager::Instance().Init(std::move(owner)); })
      .AtConfigStart(3, [](Handle<Component> owner) { QLXiuLianDataManager::Instance().Init(std::move(owner)); })
      .AtGameStart(1, [](Handle<Component> owner) { QLUserPerManager::Instance().Init(std::move(owner)); })
      .AtGameStart(5, [](Handle<Component>) { QLHuoBanManager::Instance().Init(); });
}

}  // namespace qiluan
