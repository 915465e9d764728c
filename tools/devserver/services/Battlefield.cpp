#include "devserver/Inventory.h"
#include "devserver/Party.h"
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "game/characters/Attributes.h"
#include "game/items/ItemIds.h"
#include "game/modes/battlefield/BattlefieldMessages.h"
#include "game/modes/battlefield/QLMoLingGKDataManager.h"

namespace qiluan::devserver {
namespace {

using battlefield::FloorCode;
using battlefield::RewardCode;

constexpr int ScrollsPerFloor = 2;

/// How far a player has come on the endless battlefield.
struct FloorProgress {
  int floor = FirstFloor;
  int claimedFloor = FirstFloor;
  DESCRIBE(FloorProgress, (), floor, claimedFloor)
};

std::string State(Player& player) {
  const auto& progress = player.Record<FloorProgress>();
  return fmt::format("{}/{}/{}", progress.floor, Join(player.Record<Party>().lineUp, ";"), progress.claimedFloor);
}

constexpr int FloorsPerRealm = 100, FloorsOpenToARealm = 10, FloorsPerSubLevel = 4;

/// The first ten floors of a realm's hundred are open to all of it, each sub-level opens four more, so that the tenth
/// reaches the fiftieth, and the rest open with the next realm: a breakthrough is what lets the climb go on.
int HighestOpenFloor(const Character& player) {
  const int64_t floor =
      int64_t{FloorsPerRealm} * (player.realm - 1) + FloorsOpenToARealm + int64_t{FloorsPerSubLevel} * player.subLevel;
  return static_cast<int>(std::min<int64_t>(floor, TopFloor));
}

/// A player climbs one floor at a time, however fast, as far as the realm allows, and may fall any way.
FloorCode MoveTo(FloorProgress& progress, const Character& player, int floor) {
  if (floor < FirstFloor || floor > std::min(progress.floor + 1, TopFloor)) return FloorCode::BadStep;
  if (floor > progress.floor && floor > HighestOpenFloor(player)) return FloorCode::RealmTooLow;
  const bool hasCleared = floor > progress.floor || floor == TopFloor;
  progress.floor = floor;
  return hasCleared ? FloorCode::Cleared : FloorCode::FellBack;
}

std::string ChangeFloor(Request& request) {
  const auto [floor] = request.Ints<1>();
  Player& player = request.User();
  auto& progress = player.Record<FloorProgress>();
  const FloorCode code = MoveTo(progress, player.Record<Party>().Owned(PlayerId), floor);
  return JoinFields(static_cast<int>(code), progress.floor);
}

std::string ClaimReward(Player& player) {
  auto& progress = player.Record<FloorProgress>();
  if (progress.claimedFloor == TopFloor) return JoinFields(static_cast<int>(RewardCode::AllClaimed), 0);
  if (progress.floor <= progress.claimedFloor) return JoinFields(static_cast<int>(RewardCode::NothingNew), 0);
  const int scrolls = (progress.floor - progress.claimedFloor) * ScrollsPerFloor;
  progress.claimedFloor = progress.floor;
  GrantItem(player, item::AncientScroll, scrolls);
  return JoinFields(static_cast<int>(RewardCode::Granted), fmt::format("{}/{}", progress.floor, scrolls));
}

void ServeBattlefield(Request& request) {
  switch (request.subCode) {
    case battlefield::AskState:
      return request.Reply(State(request.User()));
    case battlefield::ReportFloor:
      return request.Reply(ChangeFloor(request));
    case battlefield::ClaimReward:
      return request.Reply(ClaimReward(request.User()));
  }
}

const ServiceRegistration registration(op::Battlefield, ServeBattlefield);

}  // namespace
}  // namespace qiluan::devserver
