#pragma once

#include <string>
#include <string_view>

#include "base/Containers.h"
#include "base/Event.h"
#include "base/Singleton.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// Replication (ChanChu, FuKe) of a partner's skill into a book: the skill chosen and what copying it costs. It also
/// times the expedition window's search (SouSuo), whose marker is `QLSkillChanChuSouSuo`.
class QLSkillChanChuManager : public Singleton<QLSkillChanChuManager> {
 public:
  using Materials = OrderedMap<int, int>;  ///< Item id to count.

  /// What a replication costs, by the skill's quality: a group a quality from 1, groups between '/', and in each
  /// group entries "item,count" between ';'.
  static constexpr std::string_view strHeCheng =
      "2028,600;2023,600/2029,600;2024,600/2030,600;2025,600/2031,600;2026,600/2032,600;2027,600";

  /// Keeps the component that runs the search timers.
  void Init(Handle<Component> host);

  /// From a skill slot: "skillId;slot". The skill becomes the one to copy, and the slot is shown chosen.
  void SetSkillId(const std::string& str);
  /// The materials for a skill of quality `lv`, 1 to 5; none for another.
  Materials CheckStr(int lv) const;
  /// The materials for `curSkillId`; none when the skill table lacks it.
  Materials GetHeChengMap() const;

  /// Starts a search timer: it runs 3 to 9 whole seconds, then raises `OnRandomFinished`. Each call starts another.
  void StarJiShi();
  /// The server has answered a search.
  void ServerSetSuosouYes();

  Event<int> OnSelectShow;  ///< The slot of the skill to copy.
  int curSkillId = 0;
  Event<> OnRandomFinished;
  Event<> OnSuoSuoYes;
  int timeC = 0;  ///< 1 while a search timer runs; the first to end sets it back to 0.

  DESCRIBE(QLSkillChanChuManager, (), OnSelectShow, curSkillId, OnRandomFinished, OnSuoSuoYes, timeC)

 private:
  Routine JiShi();

  Handle<Component> mono;
};

}  // namespace qiluan
