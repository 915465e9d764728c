/*
 * Turns the server's battlefield replies into changes of the battlefield manager. OnReceive picks
 * a parser by subcode, and the parser ignores a text that does not split into the expected fields.
 * The code in a verdict then decides whether the floor is taken over, set back or left alone, and
 * the one in a reward reply whether a claim is recorded.
 */
#include "game/modes/battlefield/UserMoLingHandler.h"

#include "FrameWork/ui/RemindMsgManager.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/items/ItemIds.h"
#include "game/items/rewards/QLJiangLiManager.h"
#include "game/modes/battlefield/BattlefieldMessages.h"
#include "game/modes/battlefield/QLMoLingZhanChangManager.h"

namespace qiluan {
namespace {

using battlefield::FloorCode;
using battlefield::RewardCode;

/// In place of a floor: the client is to keep its own.
constexpr int NoFloor = 0;

QLMoLingZhanChangManager& Field() { return QLMoLingZhanChangManager::Instance(); }

void Announce(std::string text) { RemindMsgManager::Instance()->DebugLog2(std::move(text)); }

// The notice and the change are independent: a floor of 0 can still be announced but leaves the
// client's floor alone.
void AcceptFloor(int floor, bool isAnnounced) {
  if (isAnnounced) Announce("更新了秘境层数...");
  if (floor != NoFloor) Field().SetCengShu(floor);
}

// The player sees the reason in either case. Only a refusal that brings a floor sets the client
// back to it.
void RefuseFloor(int serversFloor, std::string reason) {
  Announce(std::move(reason));
  if (serversFloor == NoFloor) return;
  Field().SetCengShu(serversFloor);
  Field().ServerSetNextTogChange(false);
}

void SetClaimedFloor(int floor) {
  Field().curMaxCengShuJiangLi = floor;
  Field().ServerLingQuChange();
}

// The detail reads "floor/scrolls": "30/5" records floor 30 as claimed, then passes a reward of 5
// ancient scrolls to the reward manager.
void ShowReward(std::string_view detail) {
  const auto fields = SplitExactly<2>(detail, '/', "");
  if (!fields) return;
  const auto [floor, scrolls] = ParseInts(*fields);
  SetClaimedFloor(floor);
  auto& rewards = QLJiangLiManager::Instance();
  rewards.AddJiangLi(rewards.GetOnePropQLJiangLiDataList(item::AncientScroll, scrolls), "");
}

}  // namespace

void UserMoLingHandler::OnReceive(int subCode, const Value& value) {
  switch (subCode) {
    case battlefield::State:
      return R2CGetAllMoLingData(TextOf(value));
    case battlefield::FloorResult:
      return R2CUpDataMoLingCengShu(TextOf(value));
    case battlefield::RewardResult:
      return R2CLingQuJiangLi(TextOf(value));
  }
}

void UserMoLingHandler::R2CGetAllMoLingData(std::string_view text) {
  const auto fields = SplitExactly<3>(text, '/', "");
  if (!fields) return;
  const auto [floorText, lineUp, claimedText] = *fields;
  const int floor = ParseInt(floorText);
  const int claimedFloor = ParseInt(claimedText);
  Field().InitServerData(floor, lineUp);
  Field().SetCengShu(floor);
  Field().curMaxCengShuJiangLi = claimedFloor;
}

void UserMoLingHandler::R2CUpDataMoLingCengShu(std::string_view text) {
  const auto fields = SplitExactly<2>(text, ';', "");
  if (!fields) return;
  const auto [code, floor] = ParseInts(*fields);
  switch (static_cast<FloorCode>(code)) {
    case FloorCode::Cleared:
      // The first floor is taken over without a notice, while `AlsoCleared` announces any floor.
      return AcceptFloor(floor, floor != FirstFloor);
    case FloorCode::AlsoCleared:
      return AcceptFloor(floor, true);
    case FloorCode::TooSoon:
      return RefuseFloor(floor, "修改层数时间间隔短于6s,修改失败...");
    case FloorCode::BadStep:
      return RefuseFloor(floor, "增加的层数数据异常...");
    case FloorCode::RealmTooLow:
      return RefuseFloor(floor, "主角色的境界太低了...");
    case FloorCode::FellBack:
      return;
  }
}

void UserMoLingHandler::R2CLingQuJiangLi(std::string_view text) {
  // Two separators nest here: ';' parts the code from the detail, and only a granted reward has
  // its detail split again at '/'.
  const auto fields = SplitExactly<2>(text, ';', "");
  if (!fields) return;
  const auto [code, detail] = *fields;
  switch (static_cast<RewardCode>(ParseInt(code))) {
    case RewardCode::Granted:
      return ShowReward(detail);
    case RewardCode::NothingNew:
      return Toast("当前的最高领取层数未超过最大领取过层数...");
    case RewardCode::AllClaimed:
      // The claimed floor is set to the top one here without reading the detail.
      SetClaimedFloor(TopFloor);
      return Toast("当前已是最高领取层数,已经领取过了...");
  }
}

}  // namespace qiluan
