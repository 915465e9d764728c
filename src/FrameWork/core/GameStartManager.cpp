/*
 * Builds the start-up, login and shutdown sequences by copying the features' ranked steps from the
 * registry and merging the root's own into the copy, which leaves the registry unchanged. Waking
 * runs Init; the first-start check then leads through OnCheckInstellNew and GameStart to the login
 * window, and StarApplication starts the game layer later.
 */
#include "FrameWork/core/GameStartManager.h"

#include "FrameWork/core/ApplicationLayerManager.h"
#include "FrameWork/core/Feature.h"
#include "FrameWork/core/GameSceneManager.h"
#include "FrameWork/core/QLConfigManager.h"
#include "FrameWork/res/AssetBundleManager.h"
#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/res/ResourceManager.h"
#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/ui/UIManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Strings.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"

namespace qiluan {
namespace {

constexpr int DebugTextLimit = 200;
constexpr const char* Root = "root";

}  // namespace

// The base's Awake has set the instance by now. The features' start steps need it, because they
// make their owners under the root's node.
void GameStartManager::InitAwake() {
  MonoSingleton::InitAwake();
  mEventSystem = &EventSystem::Instance();
  StartOrQuit(&GameStartManager::Init);
}

void GameStartManager::StartOrQuit(void (GameStartManager::*part)()) {
  try {
    (this->*part)();
  } catch (const std::exception& failure) {
    // The message is kept before the quit is requested, and the exception goes no further, so
    // waking or the check's callback returns normally.
    startFailure = failure.what();
    Device::Instance().RequestQuit();
  }
}

// The features add the steps that this layer does not know: the hot update's, the server link's, the
// announcements' and the store login's.
void GameStartManager::Init() {
  RankedCalls<> steps = FeatureRegistry::Instance().rootStart;
  // The root hosts the routine that changes scenes, so it has to outlive the scenes which that
  // routine replaces.
  steps.Add(1, Root, [this] { GetNode().survivesSceneLoads = true; });
  steps.Add(2, Root, [] { AssetBundleManager::Instance().Init(); });
  steps.Add(3, Root, [this] { ResourceManager::Instance().Init(this); });
  steps.Add(4, Root, [this] { ObjectManager::Instance().Init(&GetNode(), recyclePoolTF); });
  steps.Add(5, Root, [this] { GameSceneManager::Instance().Init(this); });
  steps.Add(7, Root, [this] { UIManager::Instance().Init(uiRoot, uiWindRoot, mEventSystem, mUiCamera); });
  steps.Add(11, Root, [this] { QLConfigManager::Instance().InitConfig(this); });
  steps.Add(12, Root, [this] { AudioManager::Instance().Init(audioObjTF, this); });
  steps.Run();

  // Filled after the start steps have run, so a start-up that throws leaves Update with nothing to
  // call. Frame calls registered after this point are not in the copy.
  eachFrame_ = FeatureRegistry::Instance().frame;
  eachFrame_.Add(4, Root, [] { UIManager::Instance().OnUpdate(); });
  eachFrame_.Add(5, Root, [] { ApplicationLayerManager::Instance().Update(); });
}

void GameStartManager::GameCheckInstallStart() {
  const auto& check = FeatureRegistry::Instance().checkInstall;
  if (check) check(this, [this] { OnCheckInstellNew(); });
}

void GameStartManager::OnCheckInstellNew() {
  LogInfo("newInstallCount:{}", newInstallCount);
  // Values 2 and 3 record the installation and go on to the login, and 1 goes on without
  // recording. Any other value, such as the initial 0, opens no login.
  const bool isNew = newInstallCount == InstallFresh || newInstallCount == InstallChanged;
  const auto& record = FeatureRegistry::Instance().recordInstall;
  if (isNew && record) record();
  if (isNew || newInstallCount == InstallUnchanged) GameStart();
}

void GameStartManager::GameStart() { StartOrQuit(&GameStartManager::OpenLogin); }

// The script host adds its loading as the first step.
void GameStartManager::OpenLogin() {
  RankedCalls<> steps = FeatureRegistry::Instance().beforeLogin;
  steps.Add(2, Root, [] { LogInfo("开始进入游戏"); });
  steps.Add(3, Root, [] {
    UIManagerTools::Instance().OpenLoginPanel();
    // The exception reaches StartOrQuit, which turns a window that failed to open into a recorded
    // failure and a quit.
    if (!UIManager::Instance().FindWindowByName("UILoginPanel")) throw Error("the login window does not open");
  });
  steps.Run();
}

void GameStartManager::StarApplication() {
  ApplicationLayerManager::Instance().Init(this);
  isUpApplication = true;
  AudioManager::Instance().PlayBgm(sound::Music);
}

void GameStartManager::DebugLogStar(std::string_view msg) {
  const std::string entry = fmt::format("_Debug:{}", msg);
  debugTx->text += entry;
  // The length is checked after appending and in UTF-16 units. A text of 190 units plus an entry
  // of 15 makes 205, so the line restarts with that entry alone. An entry longer than the limit is
  // still shown whole.
  if (Utf16Length(debugTx->text) >= DebugTextLimit) debugTx->text = entry;
}

// The developer keys are the features' frame calls at ranks 1 to 3.
void GameStartManager::Update() { eachFrame_.Run(); }

// Runs the registry's own sequence without a copy, as the root has no fixed steps to merge in.
void GameStartManager::FixedUpdate() { FeatureRegistry::Instance().fixedStep.Run(); }

void GameStartManager::OnDestroy() {
  RankedCalls<> steps = FeatureRegistry::Instance().rootShutdown;
  // The windows give back what they hold while every manager is still there to take it.
  steps.Add(0, Root, [] { UIManager::Instance().Dispose(); });
  steps.Add(5, Root, [] { AudioManager::Instance().Dispose(); });
  // Feature.cpp uses the same constant to tell root steps before the game layer's disposal from
  // those after it, so the rank must be changed there and not here. It has to stay below 7 and 8,
  // where the pool and the cache are emptied.
  steps.Add(GameLayerShutdownRank, Root, [] { ApplicationLayerManager::Instance().OnDestroy(); });
  steps.Add(7, Root, [] { ObjectManager::Instance().ClearCache(); });
  steps.Add(8, Root, [] { ResourceManager::Instance().ClearCache(); });
  steps.Run();
}

}  // namespace qiluan
