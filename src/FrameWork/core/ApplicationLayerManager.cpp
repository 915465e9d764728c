#include "FrameWork/core/ApplicationLayerManager.h"

#include "FrameWork/core/SceneManagers.h"
#include "FrameWork/data/TxconfigManager.h"
#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/ui/QLMainSelectPanelManager.h"
#include "FrameWork/ui/SpriteManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/partners/QLHuoBanUiManager.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/combat/overlay/QLFightUiTxManager.h"
#include "game/combat/overlay/QLPropUIManager.h"
#include "game/combat/overlay/UIFightCom.h"
#include "game/combat/skills/QLSkillObjManager.h"
#include "game/combat/stage/FighterPools.h"
#include "game/combat/stage/QLCameraManager.h"
#include "game/combat/stage/QLEffectManager.h"
#include "game/combat/stage/QLFightAudioManager.h"
#include "game/items/equipment/QLZhuangBeiManager.h"
#include "game/items/props/QLPropManager.h"
#include "game/items/rewards/QLJiangLiManager.h"
#include "game/items/rewards/QLJiangLiUIManager.h"
#include "game/modes/battlefield/QLMoLingZhanChangManager.h"
#include "game/progression/alchemy/QLLianDanLuManager.h"
#include "game/progression/alchemy/QLLianDanManager.h"
#include "game/progression/spiritpool/QLLingChiManager.h"
#include "game/progression/spiritpool/QLLingChiPlayerXLManager.h"
#include "game/progression/spiritpool/QLLingChiUiManager.h"
#include "services/account/AccountMessages.h"
#include "services/account/UserRequests.h"

namespace qiluan {

void ApplicationLayerManager::Init(Handle<Component> host) {
  host_ = std::move(host);
  InitApplicationg();
}

void ApplicationLayerManager::InitApplicationg() { host_->StartRoutine(StartCS()); }

Routine ApplicationLayerManager::StartCS() {
  UIManagerTools::Instance().OpenQLWaitPanel();
  co_await Seconds(3);
  InitFeatures();
  host_->StartRoutine(ShowFight());
}

// The server answers in the order it is asked, so each feature can count on the replies of those before it.
void ApplicationLayerManager::InitFeatures() const {
  QLUserPerManager::Instance().Init(host_);
  QLPropManager::Instance().Init();
  QLLianDanManager::Instance().Init(host_);
  QLHuoBanManager::Instance().Init();
  QLMoLingZhanChangManager::Instance().Init(host_);
  QLLingChiManager::Instance().Init(host_);
  QLLingChiPlayerXLManager::Instance().Init(host_);
  QLZhuangBeiManager::Instance().Init();
  QLLianDanLuManager::Instance().Init();
  QLJiangLiManager::Instance().Init(host_);
  QLJiangLiUIManager::Instance().InitMono(host_);
  QLHongYinManager::Instance().Init();
  QLCameraManager::Instance().Init();
  QLPropTwoManager::Instance().Init();
  QLFightAudioManager::Instance().Init(host_);
  QLMainSelectPanelManager::Instance()->Init();
}

Routine ApplicationLayerManager::ShowFight() {
  co_await Seconds(0.2);
  auto& windows = UIManagerTools::Instance();
  windows.CloseQLWaitPanel();
  QLSceneUIManager::Instance().SetCurrentPanelType(ScenePanelType::MainPanel);
  QLMoLingZhanChangManager::Instance().SetIsOnFight(true);
  windows.OpenQLMoLingFightPanel();
  windows.CloseQLHomeUiPanel();
  windows.OpenQLMoLingFightPanel();
  SendUserId(op::Account, account::EnteredGame);
  isUpdate = true;
}

void ApplicationLayerManager::OnDestroy() {
  QLSkillObjManager::Instance().Dispose();
  QLEnemyFightManager::Instance().Dispose();
  TxconfigManager::Instance().Dispose();
  QLMoLingZhanChangManager::Instance().SetIsOnFight(false);
  QLEffectManager::Instance().Dispose();
  QLFightUiTxManager::Instance().Dispose();
  QLFigthUiManager::Instance().Dispose();
  QLPlayerFightManager::Instance().Dispose();
  QLEnemyFightManager::Instance().Dispose();
  QLPropUIManager::Instance().Dispose();
  QLMoLingZhanChangManager::Instance().Dispose();
  QLHuoBanUiManager::Instance().Dispose();
  QLLingChiUiManager::Instance().Dispose();
  if (const auto& bar = QLMainSelectPanelManager::Instance()) bar->Dispose();
  AudioClipManager::Instance().Dispose();
  SpriteManager::Instance().Dispose();
}

}  // namespace qiluan
