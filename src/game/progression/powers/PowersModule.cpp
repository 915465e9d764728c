/*
 * Joins the divine powers to the rest of the game. `RegisterPowers` registers the table and window
 * types, declares the buttons that open the windows, installs the handlers of the server's
 * replies, and adds the feature with its script bindings. At game start the feature asks for the
 * books held, and the answer comes back through `QLShengTongHandler`.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/WindowEntries.h"
#include "engine/script/ScriptApi.h"
#include "game/characters/Attributes.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/characters/partners/UiShowHuoBanObj.h"
#include "game/progression/powers/PowerMessages.h"
#include "game/progression/powers/QLShengTongHandler.h"
#include "game/progression/powers/QLShengTongManager.h"
#include "game/progression/powers/QLShengTongUIManager.h"
#include "game/progression/powers/QLSkillFuKeItemA.h"
#include "game/progression/powers/SkillSlots.h"
#include "game/progression/powers/UIQLGongFaPanel.h"
#include "net/ReplyHandlers.h"

namespace qiluan {
namespace {

void RegisterPowerTypes() {
  RegisterTypes<QLShengTongDataConfig, UIQLGongFaPanel, UiShengTongItem, UiShowHuoBanObj>();
  RegisterTypes<UIQLShowSkillMapItem, UIQLSkillChanChuItem, QLSkillFuKeItemA, UIQLChanChuJiNengPanel>();
}

void BindPowers(ScriptApi& api) {
  api.Names(powers::Names, bookUse::Names, replication::Names, skillType::Names, skillSlot::Names, book::Names);
  SCRIPT_CLASS(api, QLShengTongDataManager, GetData);
  // The members are listed by name, so one that is renamed in its class must be renamed here too.
  SCRIPT_CLASS(api, QLShengTongManager, SetMainId, DisposeSaveData, ChangeShengTongDataForServer, GetAllItemSkillMap,
               GetCurIdPingZhiLv, GetAllSTMap, GetShengTongYongYouCountById, GetShengTongIdBySkillId, IsMoRenSkill,
               IsBaoHanAddSkill, GetAllYongYouShengTongData);
  SCRIPT_CLASS(api, QLShengTongUIManager, UIIint, LoadAllShengTongItem, LoadOneTypeItem, SetActiveSelect, Dispose,
               allLoad, poolMap);
  SCRIPT_CLASS(api, UiShengTongItem, shengTongData);
  SCRIPT_CLASS(api, SkillSlot, ShowImg, Dispose);
  SCRIPT_CLASS(api, UIQLSkillChanChuItem, SetSkill);
  SCRIPT_CLASS(api, UiShowHuoBanObj, Init, Dispose);
  SCRIPT_CLASS(api, UIQLGongFaPanel, SetPanel);
}

void DeclarePowerEntries() {
  // The callback makes the player the picker's character, whichever partner was picked earlier.
  DeclareEntry("UIQLUserPlayPanel", "btnGongFa", "UIQLGongFaPanel",
               [] { QLHuoBanSelectManager::Instance().SetMainId(PlayerId); });
  // The attributes window shows the character that the picker holds already.
  DeclareEntry("UIUserAttibutePanel", "btnShengTong", "UIQLGongFaPanel");
  // One window behind three buttons, each in a different host; a further button needs only a
  // further pair.
  for (const auto& [host, control] : {std::pair{"UIQLGongFaPanel", "btnFuKeShengTong"},
                                      {"UIQLUserPlayPanel", "btnFuKeST"},
                                      {"UIQLWanFaPanel", "btnFuKe"}}) {
    DeclareEntry(host, control, "UIQLChanChuJiNengPanel");
  }
}

}  // namespace

void RegisterPowers() {
  RegisterPowerTypes();
  DeclarePowerEntries();
  auto& replies = ReplyHandlers::Instance();
  replies.Add<QLShengTongHandler>(op::DivinePowers);
  // The learnt skills travel under `op::Partners`, not `op::DivinePowers`, so they need a handler
  // of their own, registered for these two subcodes only.
  replies.Add<LearntSkillsHandler>(op::Partners, {partners::AskAddedSkills, partners::AddedSkills});
  FeatureRegistry::Instance().Add("divine powers").Bind(BindPowers).AtGameStart(12, [](Handle<Component>) {
    // `Init` only sends the request. The list of books stays empty until the reply arrives, so
    // nothing that runs at the start can count on it.
    QLShengTongManager::Instance().Init();
  });
}

}  // namespace qiluan
