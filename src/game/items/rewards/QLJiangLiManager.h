#pragma once

#include <string>
#include <vector>

#include "base/Containers.h"
#include "base/Event.h"
#include "base/Singleton.h"
#include "engine/scene/Component.h"
#include "game/items/rewards/QLJiangLiData.h"

namespace qiluan {

/// The queue through which every reward (JiangLi) is shown, one popup at a time. It only shows, and grants nothing.
class QLJiangLiManager : public Singleton<QLJiangLiManager> {
 public:
  // The values of `isOneOrAll`.
  static constexpr int OneEntry = 1;
  static constexpr int SeveralEntries = 2;

  void Init(Handle<Component> host) { mono = std::move(host); }

  /// Queues a batch with its caption, and shows it unless a popup is open. An empty batch is ignored.
  void AddJiangLi(const std::vector<QLJiangLiData>& map, std::string disStr);
  void PlayOne();
  void PlayAll();
  /// The popup that showed these ids was closed. They leave the queue a moment later, and what is left is shown.
  void CloseJiangLi(std::vector<int> allCoseId);

  const std::vector<QLJiangLiData>& GetAllMap() const { return allJiangLiMap; }
  /// The caption of the oldest batch; empty when there is none.
  std::string GetDisStr() const { return disMap.empty() ? "" : disMap.front().text; }

  // `typeC` has no effect.
  /// A batch of one item; empty for an unknown id.
  std::vector<QLJiangLiData> GetOnePropQLJiangLiDataList(int propId, int count, int typeC = 1) const;
  /// A batch of items and equipment from their counts by id, without the unknown ones.
  std::vector<QLJiangLiData> GetOnePropQLJiangLiDataList(const OrderedMap<int, int>& mapAll, int typeC = 1) const;
  /// A batch of one partner, as a chest or the lottery gives it; empty for an unknown id.
  std::vector<QLJiangLiData> GetPartnerJiangLiDataList(int partnerId) const;

  Handle<Component> mono;
  bool isPlaying = false;
  int isOneOrAll = OneEntry;
  float boTime = 1;           ///< Seconds until the popup may be closed.
  float timeCom = 0;          ///< Seconds of the countdown that have passed.
  Event<> OnPlayEnd;          ///< The popup may be closed.
  Event<int> OnPlayDaoJiShi;  ///< The seconds left of the countdown (DaoJiShi).
  DESCRIBE(QLJiangLiManager, (), isPlaying, isOneOrAll, boTime, timeCom, OnPlayEnd, OnPlayDaoJiShi)

 private:
  /// A batch's caption, which lasts as long as the batch has entries.
  struct Caption {
    std::string text;
    int entriesLeft;
  };

  void PlayWaiting();
  void OpenPopup(int mode, float seconds, Routine timer);
  void RemoveEarliest(int id);
  Routine WaitOutOne();
  Routine CountDown();
  Routine Dismiss(std::vector<int> ids);

  std::vector<QLJiangLiData> allJiangLiMap;  ///< Not yet dismissed, in the order of arrival.
  std::vector<Caption> disMap;               ///< Of the batches that those make up.
  RoutineId timer_ = RoutineId::None;
};

}  // namespace qiluan
