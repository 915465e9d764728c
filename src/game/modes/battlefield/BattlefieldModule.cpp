#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/QLMainSelectPanelManager.h"
#include "FrameWork/ui/WindowEntries.h"
#include "engine/script/ScriptApi.h"
#include "game/combat/FightModes.h"
#include "game/items/props/QLPropManager.h"
#include "game/modes/battlefield/BattlefieldFightMode.h"
#include "game/modes/battlefield/BattlefieldMessages.h"
#include "game/modes/battlefield/QLMoLingZhanChangManager.h"
#include "game/modes/battlefield/QLUserPropData1Manager.h"
#include "game/modes/battlefield/UIQLMLFightPanel.h"
#include "game/modes/battlefield/UserMoLingHandler.h"
#include "net/NetMsgCenter.h"
#include "net/ReplyHandlers.h"

namespace qiluan {
namespace {

void RegisterBattlefieldTypes() { RegisterTypes<QLMoLingGKAtrConfig, UIQLMLFightPanel>(); }

void RegisterBattlefieldMode() {
  FightModes::Instance().Register(QLChanChuState::MoLing, std::make_unique<BattlefieldFightMode>());
}

// Both leave their window behind: the modes tab as the navigation bar leaves a tab, the home window as the game does
// when it starts.
void DeclareBattlefieldEntries() {
  const auto chooseTheTab = [] {
    if (const auto& bar = QLMainSelectPanelManager::Instance()) {
      bar->SetLvSelect(QLMainSelectPanelManager::BattlefieldTab);
    }
  };
  auto& entries = WindowEntries::Instance();
  entries.Declare({"UIQLWanFaPanel", "btnMoLingZhanChang", "UIQLMLFightPanel", chooseTheTab, /*leavesHost=*/true});
  entries.Declare({"UIQLHomePanel", "btnMoLing", "UIQLMLFightPanel", {}, /*leavesHost=*/true});
}

void BindBattlefield(ScriptApi& api) {
  api.Names(battlefield::Names);
  SCRIPT_CLASS(api, QLMoLingZhanChangManager, InitPanel, IsPartyKnown, StartLoadAllPlayer, SetIsOnFight,
               SetIsNextZiDong, GetAutoNext, GetCengShu, OnHuoBanListChange, Dispose);
  SCRIPT_CLASS(api, UIQLMLFightPanel, OpenJiaQun, OpenSheQu);
  api.Class<QLMoLingGKDataManager>().Method("GetData",
                                            [](const QLMoLingGKDataManager& floors) { return floors.GetData(); });
  SCRIPT_CLASS(api, QLUserPropData1Manager, LingHePoolCount, LingShiPoolCount, ReportPending);
}

}  // namespace

void RegisterBattlefield() {
  RegisterBattlefieldTypes();   // the classes its templates and tables name
  RegisterBattlefieldMode();    // what combat asks while its fight runs
  DeclareBattlefieldEntries();  // its buttons in the modes tab and the home window
  ReplyHandlers::Instance().Add<UserMoLingHandler>(op::Battlefield);
  QLPropManager::Instance().unreportedBy.emplace_back(
      [](int id) { return QLUserPropData1Manager::Instance().Pending(id); });
  auto& battlefield = QLMoLingZhanChangManager::Instance;
  FeatureRegistry::Instance()
      .Add("battlefield")
      .Bind(BindBattlefield)  // what scripts may call
      .Settings([] { BattlefieldSettings::Current(); })
      .AtGameStart(6, [](Handle<Component> owner) { battlefield().Init(std::move(owner)); })
      .AtGameEntry(4, [] { battlefield().SetIsOnFight(true); })
      .AtGameDisposal(4, [] { battlefield().SetIsOnFight(false); })
      .AtGameDisposal(11, [] { battlefield().Dispose(); })
      .BeforeLinkCloses([] { QLUserPropData1Manager::Instance().ReportPending(); });  // the kills' loot
}

}  // namespace qiluan
