#pragma once

#include <string_view>

#include "FrameWork/core/MonoSingleton.h"
#include "base/RankedCalls.h"
#include "engine/scene/Node.h"

namespace qiluan {

class Camera;
class EventSystem;
class Text;

/// The root object: it starts the client, drives it each frame, hosts the managers' routines and shuts all down in
/// order. The start scene sets its references. Managers take it as their `Handle<Component> host`.
class GameStartManager : public MonoSingleton<GameStartManager> {
 public:
  // What the first-start check leaves in `newInstallCount`.
  static constexpr int InstallUnchanged = 1;
  static constexpr int InstallFresh = 2;
  static constexpr int InstallChanged = 3;
  /// The rank in the root's shutdown at which the game layer is disposed.
  static constexpr int GameLayerShutdownRank = 6;

  /// Starts the first-start check. The hot-update screen calls it when it has finished.
  void GameCheckInstallStart();
  void OnCheckInstellNew();
  /// Loads the script and opens the login window.
  void GameStart();
  /// Starts the game layer. The script calls it once the player has logged in.
  void StarApplication();
  /// Adds to the developer's line on the screen, which starts over when it grows too long.
  void DebugLogStar(std::string_view msg);

  Handle<Node> recyclePoolTF;  ///< Parent of parked clones.
  Handle<Node> gameObjRoot;    ///< Parent of fighters and effects.
  Handle<Node> audioObjTF;     ///< Has the children "bgmAudio" and "btnAudio".
  Handle<Node> uiRoot;
  Handle<Node> ui1TF;       ///< Beneath the windows.
  Handle<Node> uiWindRoot;  ///< Parent of every window.
  Handle<Node> ui3Tf;       ///< Above the windows.
  Handle<Node> uiTxTf;      ///< Above all else.
  Handle<Camera> mUiCamera;
  Handle<Camera> mEffectCamera;
  Handle<Camera> mMainCamera;
  Handle<EventSystem> mEventSystem;  ///< The engine's, taken on waking.
  Handle<Text> debugTx;
  Handle<Node> objEasyTouch;  ///< The on-screen joystick.
  Handle<Node> objUICam;
  Handle<Node> objMainCam;
  int newInstallCount = 0;
  bool isUpApplication = false;  ///< The game layer has been started.
  Handle<Node> mapTF;            ///< Parent of the loaded map.
  int count = 0;
  std::string startFailure;  ///< Why the client cannot reach its login window, and has asked to quit; else empty.

  DESCRIBE(GameStartManager, (Component), recyclePoolTF, gameObjRoot, audioObjTF, uiRoot, ui1TF, uiWindRoot, ui3Tf,
           uiTxTf, mUiCamera, mEffectCamera, mMainCamera, mEventSystem, debugTx, objEasyTouch, objUICam, objMainCam,
           newInstallCount, isUpApplication, mapTF, count)

 private:
  void InitAwake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  void Init();
  /// Runs a part of the start-up, without which the player would be left with an empty screen.
  void StartOrQuit(void (GameStartManager::*part)());
  void OpenLogin();

  RankedCalls<> eachFrame_;  ///< The features' frame calls and the root's own, made once at start-up.
};

}  // namespace qiluan
