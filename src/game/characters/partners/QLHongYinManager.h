#pragma once

#include <string>
#include <vector>

#include "base/Containers.h"
#include "base/Event.h"
#include "base/Singleton.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// The soul seals (HongYin): those the player holds by level, the level each immortal partner bears, which picks its
/// default skills, and the 24-hour cultivation that yields new ones. It holds what the server last sent and counts the
/// cultivation down.
class QLHongYinManager : public Singleton<QLHongYinManager> {
 public:
  static constexpr int Idle = 0;
  static constexpr int Cultivating = 1;

  /// Asks the server for the seals, and starts the countdown on the host.
  void Init(Handle<Component> host);
  void StartComputeTime();
  /// Asks the server for the whole seal state again.
  void NeedUpdateAllData() const;
  void ServerInitData(int mainIdM, int stateM, std::vector<int> allCountM, OrderedMap<int, int> allHBMap, int moshiCM,
                      int moveCountM, int moveTimeM);
  void HongYinCountChange(std::vector<int> list);
  void UpdateMoveTime() const;

  const std::vector<int>& GetAllCountMap() const { return allCount; }
  /// `lv` counts from 0; 0 for a level that isn't held.
  int GetHongYinLvCount(int lv) const;
  /// `lv` counts from 1.
  bool IsHaveEnoughHongYin(int lv, int count) const;
  /// 0 for a partner without a seal.
  int GetHuoBanHongYinLv(int huoBanId) const { return ValueOr(allHuoBanMap, huoBanId); }
  void SetMainId(int id) { mainHuoBanId = id; }
  void OpenUi(int indexM, std::string str);

  int index = 0;
  std::string objStr;
  int mainHuoBanId = 0;  ///< Picked for cultivation, or cultivating.
  int nowState = Idle;
  std::vector<int> allCount;          ///< Seals held, levels 1 to 5.
  OrderedMap<int, int> allHuoBanMap;  ///< Seal level by partner.
  int moveCount = 0;                  ///< Shortenings of the running cultivation: 0 or 1.
  int moveTime = 1000;                ///< Seconds left of it.
  int moshiC = 0;                     ///< Its mode.
  bool hasServerData = false;         ///< The levels have come.
  Event<> OnMoveTimeChange;
  Event<> OnHongYinCountChange;
  DESCRIBE(QLHongYinManager, (), index, objStr, mainHuoBanId, nowState, allCount, allHuoBanMap, moveCount, moveTime,
           moshiC, hasServerData, OnMoveTimeChange, OnHongYinCountChange)

 private:
  Routine ComputeTime();

  Handle<Component> host_;
};

}  // namespace qiluan
