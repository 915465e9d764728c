#pragma once

/// The subcodes of `op::Battlefield`, and the codes in its replies.
namespace qiluan::battlefield {

inline constexpr int AskState = 0;
inline constexpr int State = 1;
inline constexpr int ReportFloor = 2;
inline constexpr int FloorResult = 3;
inline constexpr int ClaimReward = 4;
inline constexpr int RewardResult = 5;

enum class FloorCode { FellBack, Cleared, TooSoon, BadStep, RealmTooLow, AlsoCleared };
enum class RewardCode { AllClaimed = 1, NothingNew, Granted };

}  // namespace qiluan::battlefield
