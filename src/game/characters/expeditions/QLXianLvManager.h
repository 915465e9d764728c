#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Singleton.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// The partners' expedition (XianLv) as the server last told it, and the tick that drives the window's automatic
/// search.
class QLXianLvManager : public Singleton<QLXianLvManager> {
 public:
  static constexpr int PartySize = 5;
  static constexpr int Resting = 0;
  static constexpr int Exploring = 1;

  /// Keeps the host and starts the tick.
  void InitMono(Handle<Component> host);
  /// Raises `OnZiDongIng` each second, for the rest of the run.
  void OnZiDong();
  /// Forgets the state and asks the server for it; the window calls it as it opens.
  void Init();
  /// The server's state: the ids of the party are joined by ",".
  void ServerSetData(int mState, int mMapId, int timeC, std::string strList);
  /// The ids of the party's slots, in order; a list that has not five is logged, and what it has is given.
  std::vector<int> GetAllManMap() const;
  /// Whether no slot holds an owned partner.
  bool IsAllPlayerNull() const;

  int State = Resting;  ///< Anything but `Resting` is an expedition under way.
  int MapId = 0;        ///< The region of the expedition under way.
  int TimeC = 0;        ///< Its seconds left, when the server told them.
  std::string ListLieDui = "0,0,0,0,0";
  int curMapId = 0;   ///< The region chosen in the window.
  int indexSele = 0;  ///< The slot that the partner picker fills.
  bool IsZiDong = false;
  Event<> OnZiDongIng;
  Event<> OnServerData;  ///< The server's state arrived.

  DESCRIBE(QLXianLvManager, (), State, MapId, TimeC, ListLieDui, curMapId, indexSele, IsZiDong, OnZiDongIng,
           OnServerData)

 private:
  Routine Tick();

  Handle<Component> mono;
};

}  // namespace qiluan
