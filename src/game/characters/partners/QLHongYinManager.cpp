/*
 * Mirrors the server's seal state and runs a local clock for the cultivation between its messages.
 * Init stores the host first, since the countdown routine runs on it, then asks for the data. The
 * answers replace the fields whole and wake the listeners of the seal count.
 */
#include "game/characters/partners/QLHongYinManager.h"

#include "base/Numbers.h"
#include "game/characters/CharacterMessages.h"
#include "services/account/UserRequests.h"

namespace qiluan {

void QLHongYinManager::Init(Handle<Component> host) {
  host_ = std::move(host);
  NeedUpdateAllData();
  StartComputeTime();
}

// Each call adds a routine, so a second one would take two seconds off per second.
void QLHongYinManager::StartComputeTime() { host_->StartRoutine(ComputeTime()); }

Routine QLHongYinManager::ComputeTime() {
  while (true) {
    co_await Seconds(1);
    // Stops at 0 and leaves nowState alone; only ServerInitData changes the state here.
    if (nowState == Cultivating) moveTime = std::max(0, SaturatingSubtract(moveTime, 1));
  }
}

void QLHongYinManager::NeedUpdateAllData() const { SendUserId(op::Partners, partners::AskSeals); }

void QLHongYinManager::ServerInitData(int mainIdM, int stateM, std::vector<int> allCountM,
                                      OrderedMap<int, int> allHBMap, int moshiCM, int moveCountM, int moveTimeM) {
  mainHuoBanId = mainIdM;
  nowState = stateM;
  allCount = std::move(allCountM);
  allHuoBanMap = std::move(allHBMap);
  moveTime = moveTimeM;
  moshiC = moshiCM;
  moveCount = moveCountM;
  hasServerData = true;
  // Raised last, so that listeners read the new state complete.
  if (OnHongYinCountChange.HasListeners()) OnHongYinCountChange.Raise();
}

void QLHongYinManager::HongYinCountChange(std::vector<int> list) {
  allCount = std::move(list);
  if (OnHongYinCountChange.HasListeners()) OnHongYinCountChange.Raise();
}

void QLHongYinManager::UpdateMoveTime() const {
  if (OnMoveTimeChange.HasListeners()) OnMoveTimeChange.Raise();
}

// With allCount {3, 0, 1}, GetHongYinLvCount(2) gives 1, the same entry that
// IsHaveEnoughHongYin(3, 1) tests.
int QLHongYinManager::GetHongYinLvCount(int lv) const {
  return lv >= 0 && lv < 5 && HasIndex(allCount, lv) ? allCount[lv] : 0;
}

bool QLHongYinManager::IsHaveEnoughHongYin(int lv, int count) const {
  return lv >= 1 && HasIndex(allCount, lv - 1) && allCount[lv - 1] >= count;
}

void QLHongYinManager::OpenUi(int indexM, std::string str) {
  index = indexM;
  objStr = std::move(str);
}

}  // namespace qiluan
