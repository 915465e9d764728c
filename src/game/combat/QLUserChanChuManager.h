#pragma once

#include "base/Describe.h"
#include "base/Singleton.h"

namespace qiluan {

class FSMEnemyBase;

/// The fight modes: none, the secret realm, the endless battlefield and the dungeon.
enum class QLChanChuState { Idle, MiJing, MoLing, TaiGu };
DESCRIBE_ENUM(QLChanChuState, Idle, MiJing, MoLing, TaiGu)

/// Which mode's fighters are alive, and what a kill yields (ChanChu) in it.
class QLUserChanChuManager : public Singleton<QLUserChanChuManager> {
 public:
  /// Only the script sets the mode.
  void SetState(QLChanChuState state) { nowState = state; }
  /// Drops what the running mode yields for the kill, where the enemy fell.
  void OnNeedCreateProp(const FSMEnemyBase& enemy) const;

  QLChanChuState nowState = QLChanChuState::Idle;

  DESCRIBE(QLUserChanChuManager, (), nowState)
};

}  // namespace qiluan
