#pragma once

#include <map>
#include <memory>

#include "base/Singleton.h"
#include "game/combat/FightMode.h"
#include "game/combat/QLUserChanChuManager.h"

namespace qiluan {

/// The game modes by their fight mode number. Each mode registers itself from its own folder; combat asks the one
/// registered under `QLUserChanChuManager::nowState`, and the idle mode when there is none.
class FightModes : public Singleton<FightModes> {
 public:
  /// Takes the place of any mode registered under the same number; none removes it.
  void Register(QLChanChuState number, std::unique_ptr<FightMode> mode);
  void Remove(QLChanChuState number) { modes_.erase(number); }

  /// The mode registered under `number`, or the idle mode.
  FightMode& Get(QLChanChuState number);
  /// The mode of the fighters that are alive now.
  FightMode& Current() { return Get(QLUserChanChuManager::Instance().nowState); }

 private:
  FightMode idle_;
  std::map<QLChanChuState, std::unique_ptr<FightMode>> modes_;
};

}  // namespace qiluan
