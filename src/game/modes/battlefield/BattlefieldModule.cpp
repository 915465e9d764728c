#include "game/modes/battlefield/BattlefieldModule.h"

#include "engine/script/ScriptApi.h"
#include "game/combat/FightModes.h"
#include "game/modes/battlefield/BattlefieldFightMode.h"
#include "game/modes/battlefield/QLMoLingZhanChangManager.h"
#include "game/modes/battlefield/UIQLMLFightPanel.h"

namespace qiluan {

void RegisterBattlefieldTypes() { RegisterTypes<QLMoLingGKAtrConfig, UIQLMLFightPanel>(); }

void RegisterBattlefieldMode() {
  FightModes::Instance().Register(QLChanChuState::MoLing, std::make_unique<BattlefieldFightMode>());
}

void BindBattlefield(ScriptApi& api) {
  SCRIPT_CLASS(api, QLMoLingZhanChangManager, InitPanel, IsPartyKnown, StartLoadAllPlayer, SetIsOnFight,
               SetIsNextZiDong, GetAutoNext, GetCengShu, OnHuoBanListChange, Dispose);
  SCRIPT_CLASS(api, UIQLMLFightPanel, OpenJiaQun, OpenSheQu);
}

}  // namespace qiluan
