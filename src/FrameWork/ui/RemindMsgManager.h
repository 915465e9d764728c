#pragma once

#include <deque>
#include <string>

#include "FrameWork/core/MonoSingleton.h"
#include "base/Event.h"
#include "engine/scene/Node.h"

namespace qiluan {

class Text;

/// The three places where the player is told things: the toast, the marquee (GunDong, GD) and the bottom line
/// (XiaBu, XB). Each shows its own queue, one message at a time.
class RemindMsgManager : public MonoSingleton<RemindMsgManager> {
 public:
  /// A toast for `time` seconds. One that has to wait lasts as long as the first of its run instead.
  void DebugLog(std::string msg, float time);
  /// Runs across the marquee.
  void DebugLog2(std::string msg);
  /// A brief note on the bottom line.
  void DebugLog3(std::string msg);

  std::deque<std::string> allMsg;  ///< The first is on the screen.
  Handle<Text> showTx;
  Handle<Node> showObj;
  std::deque<std::string> allGunDongMsg;  ///< Not yet shown.
  bool isGDing = false;
  Handle<Node> objGD;
  Handle<Text> txGD;
  Handle<Node> objXB;
  Handle<Text> txXB;
  std::deque<std::string> allXiaBuMsg;  ///< Not yet shown.
  bool isXBing = false;
  Event<std::string> toastQueued;
  DESCRIBE(RemindMsgManager, (Component), showTx, showObj, isGDing, objGD, txGD, objXB, txXB, isXBing)

 private:
  /// Hiding the UI root ends the routines, so the queues are taken up again.
  void OnEnable() override;
  Routine ShowTx(float time);
  /// Shows the first queued message of the marquee, for `GDIng` to hide.
  void PlayGD();
  Routine GDIng();
  void PlayXB();
  Routine XBIng();

  float toastSeconds_ = 0;  ///< Of the current run.
};

/// `RemindMsgManager::DebugLog`, for the usual second unless told otherwise.
inline void Toast(std::string text, float seconds = 1) {
  RemindMsgManager::Instance()->DebugLog(std::move(text), seconds);
}

}  // namespace qiluan
