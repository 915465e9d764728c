#pragma once

#include "base/NamedConstants.h"

namespace qiluan {

/// The subcodes of `op::Battlefield`, and the codes in its replies.
// clang-format off
NAMED_CONSTANTS(battlefield,
  (AskState, 0),
  (State, 1),
  (ReportFloor, 2),
  (FloorResult, 3),
  (ClaimReward, 4),
  (RewardResult, 5))
// clang-format on

namespace battlefield {

enum class FloorCode { FellBack, Cleared, TooSoon, BadStep, RealmTooLow, AlsoCleared };
enum class RewardCode { AllClaimed = 1, NothingNew, Granted };

}  // namespace battlefield
}  // namespace qiluan
