#pragma once

#include <string>

#include "FrameWork/core/MonoSingleton.h"
#include "engine/scene/Node.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace qiluan {

/// The update screen: waits for a network, runs the version check, asks before it downloads, and hands over to the
/// root object. After an error it stays, and the player can only quit.
class UIHotfixPanel : public MonoSingleton<UIHotfixPanel> {
 public:
  /// Waits, says that it tries again, and does.
  void CheckNetwork();

  Handle<Text> proTx;  ///< The status line.
  Handle<Slider> proSlider;
  Handle<Node> downShowObj;  ///< The download prompt.
  Handle<Text> showDownTx;
  Handle<Button> btnDown;
  Handle<Button> btnQuit;
  Handle<Node> bigVersionPanel;  ///< The notice that a new package is needed.
  Handle<Node> hotMsgObj;        ///< The patch set's description.
  Handle<Text> hotShowTx;
  Handle<Button> btnReturn2;  ///< Quits, on the notice.
  Handle<Button> btnMiMa;     ///< Shows the saved account.

  DESCRIBE(UIHotfixPanel, (Component), proTx, proSlider, downShowObj, showDownTx, btnDown, btnQuit, bigVersionPanel,
           hotMsgObj, hotShowTx, btnReturn2, btnMiMa)

 private:
  void Start() override { Init(); }

  void Init();
  void OnUnpack(float progress);
  void UnPackCallBack();

  void Hotfix();
  Routine LoadCheck();
  Routine Quit();
  void CheckVersion();
  void CheckCallBack(bool hot);

  void OnDownClick();
  static void callBack();
  void DownIng(float progress, float speed);
  void DownLoadOver();
  void HandOver();

  void DownLoadError(const std::string& names);
  void ServerLoadError();
  void ShowFailure(const std::string& failure);
  void BigVersionError();

  void OnQuitClick();
  void OnClose();
  void OnbtnMiMaClick();

  int countConnect = 0;
};

}  // namespace qiluan
