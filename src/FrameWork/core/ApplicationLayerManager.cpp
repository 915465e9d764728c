#include "FrameWork/core/ApplicationLayerManager.h"

#include "FrameWork/core/Feature.h"
#include "FrameWork/core/SceneManagers.h"
#include "FrameWork/data/TxconfigManager.h"
#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/ui/QLMainSelectPanelManager.h"
#include "FrameWork/ui/SpriteManager.h"
#include "FrameWork/ui/UIManagerTools.h"

namespace qiluan {
namespace {

constexpr const char* Layer = "game layer";

}  // namespace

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

// The features add their managers at their ranks. The server answers in the order it is asked, so each feature can
// count on the replies of those before it.
void ApplicationLayerManager::InitFeatures() const {
  RankedCalls<> steps = FeatureRegistry::Instance().gameStart;
  steps.Add(39, Layer, [] { QLMainSelectPanelManager::Instance()->Init(); });
  steps.Run();
}

// The battlefield turns itself on at rank 4, and the account announces the entry at rank 10.
Routine ApplicationLayerManager::ShowFight() {
  co_await Seconds(0.2);
  auto& windows = UIManagerTools::Instance();
  RankedCalls<> steps = FeatureRegistry::Instance().gameEntry;
  steps.Add(2, Layer, [&windows] { windows.CloseQLWaitPanel(); });
  steps.Add(3, Layer, [] { QLSceneUIManager::Instance().SetCurrentPanelType(ScenePanelType::MainPanel); });
  steps.Add(5, Layer, [&windows] { windows.OpenQLMoLingFightPanel(); });
  steps.Add(6, Layer, [&windows] { windows.CloseQLHomeUiPanel(); });
  steps.Add(7, Layer, [&windows] { windows.OpenQLMoLingFightPanel(); });
  steps.Add(11, Layer, [this] { isUpdate = true; });
  steps.Run();
}

void ApplicationLayerManager::Update() const {
  if (isUpdate) FeatureRegistry::Instance().gameFrame.Run();
}

// The fight's pools and the features' views give back what they hold, at the features' ranks; whatever of a feature
// still runs ends with it.
void ApplicationLayerManager::OnDestroy() {
  RankedCalls<> steps = FeatureRegistry::Instance().gameDisposal;
  steps.Add(3, Layer, [] { TxconfigManager::Instance().Dispose(); });
  steps.Add(16, Layer, [] {
    if (const auto& bar = QLMainSelectPanelManager::Instance()) bar->Dispose();
  });
  steps.Add(17, Layer, [] { AudioClipManager::Instance().Dispose(); });
  steps.Add(18, Layer, [] { SpriteManager::Instance().Dispose(); });
  steps.Run();
  FeatureRegistry::Instance().EndUnfinished();
}

}  // namespace qiluan
