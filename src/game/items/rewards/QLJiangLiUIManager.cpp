/*
 * Fills the popup with cells from the queue of QLJiangLiManager and remembers the ids it has
 * shown. LoadAll adds its cells through a chain of delayed routines, and DisposeId hands the
 * remembered ids back, so entries not yet seen stay queued. InitMono and Init must come before
 * loading.
 */
#include "game/items/rewards/QLJiangLiUIManager.h"

#include <utility>

#include "FrameWork/tools/AudioManager.h"
#include "game/items/rewards/QLJiangLiManager.h"
#include "game/items/rewards/UiJiangLiItem.h"

namespace qiluan {
namespace {

constexpr double SecondsPerCell = 0.3;

}  // namespace

void QLJiangLiUIManager::Init(Handle<Node> mOneTF, Handle<Node> mTwoTF, Handle<Node> mrectTF) {
  oneTf = std::move(mOneTF);
  twoTf = std::move(mTwoTF);
  rectTf = std::move(mrectTF);
}

void QLJiangLiUIManager::LoadOne() {
  allTempId.clear();
  const auto& queue = QLJiangLiManager::Instance().GetAllMap();
  if (!queue.empty()) ShowCell(queue.front(), oneTf);
}

void QLJiangLiUIManager::LoadAll() {
  StopPacing();
  cells.ClearAllCache();
  allTempId.clear();
  // A copy, so that rewards queued while the cells appear do not join this run.
  dataJL = QLJiangLiManager::Instance().GetAllMap();
  nowIndex = 0;
  ShowAll();
}

void QLJiangLiUIManager::ShowAll() {
  if (nowIndex < std::ssize(dataJL)) pacing_ = mono->StartRoutine(ShowJiangLi(dataJL[nowIndex]));
}

// Each entry starts the routine of the next, so that closing the popup stops the one that waits.
Routine QLJiangLiUIManager::ShowJiangLi(QLJiangLiData data) {
  co_await Seconds(SecondsPerCell);
  ShowCell(data, twoTf);
  if (++nowIndex < std::ssize(dataJL)) {
    ShowAll();
  } else {
    nowIndex = 0;
  }
}

Handle<UiJiangLiItem> QLJiangLiUIManager::LoadOneObj(Handle<Node> parent) {
  return cells.AddCell<UiJiangLiItem>(std::move(parent));
}

void QLJiangLiUIManager::ShowCell(const QLJiangLiData& entry, Handle<Node> parent) {
  const auto cell = LoadOneObj(std::move(parent));
  // Without a cell the id is not remembered, so the entry stays queued.
  if (!cell) return;
  cell->Init(MakeRef<QLJiangLiData>(entry));
  AudioManager::Instance().PlayBtn(sound::Reward);
  allTempId.push_back(entry.Id);
}

void QLJiangLiUIManager::DisposeId() {
  StopPacing();
  // Taking the ids empties the list, so a second call dismisses nothing.
  QLJiangLiManager::Instance().CloseJiangLi(std::exchange(allTempId, {}));
}

void QLJiangLiUIManager::Dispose() {
  StopPacing();
  cells.ReleaseAll();
  oneTf = twoTf = nullptr;
}

void QLJiangLiUIManager::StopPacing() {
  if (mono) mono->StopRoutine(pacing_);
}

}  // namespace qiluan
