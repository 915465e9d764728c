#include "FrameWork/ui/RemindMsgManager.h"

#include "engine/ui/Text.h"

namespace qiluan {
namespace {

constexpr double MarqueeSeconds = 12.5;
constexpr double BottomLineSeconds = 1.5;

/// The queue and the flag are members of the component that runs this.
Routine ShowInTurn(std::deque<std::string>* queue, bool* busy, Handle<Node> area, Handle<Text> label, double seconds) {
  *busy = true;
  while (!queue->empty()) {
    label->text = std::move(queue->front());
    queue->pop_front();
    area->SetActive(true);
    co_await Seconds(seconds);
    area->SetActive(false);  // Also between two messages, which restarts its animation.
  }
  area->SetActive(false);
  label->text.clear();
  *busy = false;
}

}  // namespace

void RemindMsgManager::DebugLog(std::string msg, float time) {
  allMsg.push_back(msg);
  if (allMsg.size() == 1) {
    toastSeconds_ = time;
    StartRoutine(ShowTx(time));
  }
  toastQueued.Raise(msg);
}

void RemindMsgManager::DebugLog2(std::string msg) {
  allGunDongMsg.push_back(std::move(msg));
  if (!isGDing) PlayGD();
}

void RemindMsgManager::DebugLog3(std::string msg) {
  allXiaBuMsg.push_back(std::move(msg));
  if (!isXBing) PlayXB();
}

void RemindMsgManager::OnEnable() {
  if (!allMsg.empty()) StartRoutine(ShowTx(toastSeconds_));
  if (isGDing || !allGunDongMsg.empty()) PlayGD();
  if (isXBing || !allXiaBuMsg.empty()) PlayXB();
}

Routine RemindMsgManager::ShowTx(float time) {
  showObj->SetActive(true);
  for (; !allMsg.empty(); allMsg.pop_front()) {
    showTx->text = allMsg.front();
    co_await Seconds(time);
  }
  showTx->text.clear();
  showObj->SetActive(false);
}

void RemindMsgManager::PlayGD() { StartRoutine(ShowInTurn(&allGunDongMsg, &isGDing, objGD, txGD, MarqueeSeconds)); }

void RemindMsgManager::PlayXB() { StartRoutine(ShowInTurn(&allXiaBuMsg, &isXBing, objXB, txXB, BottomLineSeconds)); }

}  // namespace qiluan
