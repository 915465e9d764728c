#include "game/modes/battlefield/BattlefieldModule.h"

#include "engine/script/ScriptApi.h"
#include "game/modes/battlefield/BattlefieldMessages.h"
#include "game/modes/battlefield/QLMoLingZhanChangManager.h"
#include "game/modes/battlefield/UIQLMLFightPanel.h"

namespace qiluan {

void RegisterBattlefieldTypes() { RegisterTypes<QLMoLingGKAtrConfig, UIQLMLFightPanel>(); }

void BindBattlefield(ScriptApi& api) {
  api.Names(battlefield::Names);
  SCRIPT_CLASS(api, QLMoLingZhanChangManager, InitPanel, IsPartyKnown, StartLoadAllPlayer, SetIsOnFight,
               SetIsNextZiDong, GetAutoNext, GetCengShu, OnHuoBanListChange, Dispose);
  SCRIPT_CLASS(api, UIQLMLFightPanel, OpenJiaQun, OpenSheQu);
}

}  // namespace qiluan
