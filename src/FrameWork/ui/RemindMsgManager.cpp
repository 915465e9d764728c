/*
 * Queues messages for three areas of the screen and shows each area's queue one by one with timed
 * routines. A toast stays at the front of its queue while it shows, whereas the marquee and the
 * bottom line take theirs out first and mark themselves busy with `isGDing` and `isXBing`.
 * `Update` moves the visible areas when the top window changes.
 */
#include "FrameWork/ui/RemindMsgManager.h"

#include "FrameWork/ui/MessagePlaces.h"
#include "engine/ui/Text.h"

namespace qiluan {
namespace {

constexpr double MarqueeSeconds = 12.5;
constexpr double BottomLineSeconds = 1.5;

std::string TakeFirst(std::deque<std::string>& queue) {
  std::string first = std::move(queue.front());
  queue.pop_front();
  return first;
}

void Hide(const Handle<Node>& area, const Handle<Text>& label) {
  area->SetActive(false);
  label->text.clear();
}

}  // namespace

void RemindMsgManager::DebugLog(std::string msg, float time) {
  allMsg.push_back(msg);
  // A size of 1 means that the queue was empty and needs a routine. Otherwise the running `ShowTx`
  // gets to the message: toasts of 2 and 5 seconds queued together both last 2.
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
  // A message that the hiding cut short is not shown again.
  if (std::exchange(isGDing, false)) Hide(objGD, txGD);
  if (!allGunDongMsg.empty()) PlayGD();
  if (std::exchange(isXBing, false)) Hide(objXB, txXB);
  if (!allXiaBuMsg.empty()) PlayXB();
}

void RemindMsgManager::Update() {
  if (!isGDing && !isXBing && allMsg.empty()) return;
  const Handle<Node> top = MessagePlaces::TopWindow();
  // One remembered window serves all three areas, so a change places every visible one again in
  // the same pass.
  if (top.Get() == placedUnder_.Get()) return;
  if (showObj->IsActiveSelf()) Place(showObj, toastPlaces);
  if (objGD->IsActiveSelf()) Place(objGD, marqueePlaces);
  if (objXB->IsActiveSelf()) Place(objXB, bottomLinePlaces);
}

void RemindMsgManager::Place(const Handle<Node>& area, const Handle<Node>& places) {
  placedUnder_ = MessagePlaces::TopWindow();
  if (!places) return;
  const Handle<Node> areas[] = {showObj, objGD, objXB};
  MessagePlaces::Place(GetNode(), *area, *places, areas);
}

Routine RemindMsgManager::ShowTx(float time) {
  showObj->SetActive(true);
  // A message leaves the queue only after its time is up. That keeps `DebugLog` from starting a
  // second routine meanwhile, and lets `OnEnable` show a toast again that the hiding cut short.
  for (; !allMsg.empty(); allMsg.pop_front()) {
    showTx->text = allMsg.front();
    Place(showObj, toastPlaces);
    co_await Seconds(time);
  }
  showTx->text.clear();
  showObj->SetActive(false);
}

void RemindMsgManager::PlayGD() {
  // While the UI root is hidden no routine can start, so the message stays queued until `OnEnable`.
  if (!GetNode().IsActiveInHierarchy()) return;
  isGDing = true;
  txGD->text = TakeFirst(allGunDongMsg);
  objGD->SetActive(true);
  Place(objGD, marqueePlaces);
  StartRoutine(GDIng());
}

Routine RemindMsgManager::GDIng() {
  co_await Seconds(MarqueeSeconds);
  Hide(objGD, txGD);  // Also between two messages, which restarts the area's animation.
  if (allGunDongMsg.empty()) {
    isGDing = false;
  } else {
    // `isGDing` stays true from one message to the next, so `DebugLog2` only adds to the queue.
    PlayGD();
  }
}

void RemindMsgManager::PlayXB() {
  if (!GetNode().IsActiveInHierarchy()) return;
  isXBing = true;
  txXB->text = TakeFirst(allXiaBuMsg);
  objXB->SetActive(true);
  Place(objXB, bottomLinePlaces);
  StartRoutine(XBIng());
}

// The counterpart of `GDIng`: three notes queued together take 4.5 seconds.
Routine RemindMsgManager::XBIng() {
  co_await Seconds(BottomLineSeconds);
  Hide(objXB, txXB);
  if (allXiaBuMsg.empty()) {
    isXBing = false;
  } else {
    PlayXB();
  }
}

}  // namespace qiluan
