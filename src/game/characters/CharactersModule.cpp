#include "game/characters/CharactersModule.h"

#include "engine/script/ScriptApi.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/QLAtrTools.h"
#include "game/characters/UIUserAttibutePanel.h"
#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/partners/QLHuoBanSelectManager.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/characters/realms/Realms.h"

namespace qiluan {

void RegisterCharacterTypes() {
  RegisterTypes<QLUserSelfAtrConfigData, QLXiuLianAtrConfigData, QLHuoBanDataConfig, QLTuoPoManager, LingShiProp>();
  RegisterTypes<UIUserAttibutePanel>();
}

void BindCharacters(ScriptApi& api) {
  api.Names(cultivation::Names, attributes::Names, partners::Names, character::Names, realms::Names);
  SCRIPT_CLASS(api, QLUserPerManager, GetUserAttribute, GetUserXiuLianAttribute, GetSkillMap);
  SCRIPT_CLASS(api, QLAtrTools).Method("GetPower", [](QLAtrTools& tools, Ref<QLUserSelfAtr> values) {
    return tools.GetPower(*values);
  });
  SCRIPT_CLASS(api, QLJingJieManager, GetJingJieName, GetJieCengName, GetTitle, GetAllJingJingName);
  SCRIPT_CLASS(api, QLHuoBanDataManager, GetData);
  SCRIPT_CLASS(api, QLHuoBanManager, GetAllSZHuoBanData, GetAllSZIDList, GetHuoBanData, GetPlayerAtr,
               IsYongYouThisHuoBan, GetPlayerAtrByEndChange, GetAllHuoBanSkill, SetAtrLv, CheckIsInFightList,
               ChongZhiHuoBanData);
  SCRIPT_CLASS(api, QLHuoBanSelectManager, SetMainId, OnEndIdSelect);
  SCRIPT_CLASS(api, QLHongYinManager, GetHuoBanHongYinLv);
}

}  // namespace qiluan
