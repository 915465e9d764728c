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
  // The places that each area may take, clear of the top window's title and controls (see `MessagePlaces`).
  Handle<Node> toastPlaces;
  Handle<Node> marqueePlaces;
  Handle<Node> bottomLinePlaces;
  DESCRIBE(RemindMsgManager, (Component), showTx, showObj, isGDing, objGD, txGD, objXB, txXB, isXBing, toastPlaces,
           marqueePlaces, bottomLinePlaces)

 private:
  /// Hiding the UI root ends the routines, so the queues are taken up again.
  void OnEnable() override;
  /// Moves the shown areas out of the way when another window comes on top.
  void Update() override;
  void Place(const Handle<Node>& area, const Handle<Node>& places);
  Routine ShowTx(float time);
  /// Shows the first queued message of the marquee, for `GDIng` to hide.
  void PlayGD();
  Routine GDIng();
  void PlayXB();
  Routine XBIng();

  float toastSeconds_ = 0;    ///< Of the current run.
  Handle<Node> placedUnder_;  ///< The top window when the areas were last placed.
};

/// `RemindMsgManager::DebugLog`, for the usual second unless told otherwise.
inline void Toast(std::string text, float seconds = 1) {
  RemindMsgManager::Instance()->DebugLog(std::move(text), seconds);
}

}  // namespace qiluan
