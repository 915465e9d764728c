#include "FrameWork/core/GameStartManager.h"

#include "FrameWork/core/ApplicationLayerManager.h"
#include "FrameWork/core/DeveloperKeys.h"
#include "FrameWork/core/GameSceneManager.h"
#include "FrameWork/core/QLConfigManager.h"
#include "FrameWork/res/AssetBundleManager.h"
#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/res/ResourceManager.h"
#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/ui/UIManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "Hot/HotManager.h"
#include "Hot/HotNewInstallManager.h"
#include "Hot/HotPatchManager.h"
#include "Hot/script/ScriptRuntimeManager.h"
#include "base/Strings.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/combat/stage/QLCameraManager.h"
#include "net/NetMsgCenter.h"
#include "platform/Device.h"
#include "services/announcements/AnnoManager.h"
#include "services/store/TaptapManager.h"

namespace qiluan {
namespace {

constexpr int DebugTextLimit = 200;

}  // namespace

void GameStartManager::InitAwake() {
  MonoSingleton::InitAwake();
  mEventSystem = &EventSystem::Instance();
  StartOrQuit(&GameStartManager::Init);
}

void GameStartManager::StartOrQuit(void (GameStartManager::*part)()) {
  try {
    (this->*part)();
  } catch (const std::exception& failure) {
    startFailure = failure.what();
    Device::Instance().RequestQuit();
  }
}

void GameStartManager::Init() {
  GetNode().survivesSceneLoads = true;
  AssetBundleManager::Instance().Init();
  ResourceManager::Instance().Init(this);
  ObjectManager::Instance().Init(&GetNode(), recyclePoolTF);
  GameSceneManager::Instance().Init(this);
  HotPatchManager::Instance().Init(this);
  UIManager::Instance().Init(uiRoot, uiWindRoot, mEventSystem, mUiCamera);
  NetMsgCenter::Instance().Init(this);
  HotManager::Instance().LoadHot(uiWindRoot);
  AnnoManager::Instance().Init();
  QLConfigManager::Instance().InitConfig(this);
  AudioManager::Instance().Init(audioObjTF, this);
  TaptapManager::Instance().Init();
}

void GameStartManager::GameCheckInstallStart() {
  HotNewInstallManager::Instance().Init(this, [this] { OnCheckInstellNew(); });
}

void GameStartManager::OnCheckInstellNew() {
  LogInfo("newInstallCount:{}", newInstallCount);
  const bool isNew = newInstallCount == InstallFresh || newInstallCount == InstallChanged;
  if (isNew) HotNewInstallManager::Instance().ConfigNew();
  if (isNew || newInstallCount == InstallUnchanged) GameStart();
}

void GameStartManager::GameStart() { StartOrQuit(&GameStartManager::OpenLogin); }

void GameStartManager::OpenLogin() {
  ScriptRuntimeManager::Instance().Init();
  LogInfo("开始进入游戏");
  UIManagerTools::Instance().OpenLoginPanel();
  if (!UIManager::Instance().FindWindowByName("UILoginPanel")) throw Error("the login window does not open");
}

void GameStartManager::StarApplication() {
  ApplicationLayerManager::Instance().Init(this);
  isUpApplication = true;
  AudioManager::Instance().PlayBgm(sound::Music);
}

void GameStartManager::DebugLogStar(std::string_view msg) {
  const std::string entry = fmt::format("_Debug:{}", msg);
  debugTx->text += entry;
  if (Utf16Length(debugTx->text) >= DebugTextLimit) debugTx->text = entry;
}

void GameStartManager::Update() {
  CheckDeveloperKeys();
  UIManager::Instance().OnUpdate();
}

void GameStartManager::FixedUpdate() {
  NetMsgCenter::Instance().OnFixedUpdate();
  QLCameraManager::Instance().FixUpdate();
}

void GameStartManager::OnDestroy() {
  // The windows give back what they hold while every manager is still there to take it.
  UIManager::Instance().Dispose();
  HotManager::Instance().Destroy();
  ScriptRuntimeManager::Instance().Dispose();
  NetMsgCenter::Instance().Dispose();
  AudioManager::Instance().Dispose();
  ApplicationLayerManager::Instance().OnDestroy();
  ObjectManager::Instance().ClearCache();
  ResourceManager::Instance().ClearCache();
}

}  // namespace qiluan
