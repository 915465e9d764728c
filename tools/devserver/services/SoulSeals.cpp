/*
 * Runs the cultivation of soul seals, their combination into higher ones and their use to raise
 * immortal partners. Cultivate starts a timer in the SoulSeals record, Shorten may halve the time
 * left once, and Claim ends it and grants seals of the first level. Combine turns two seals of one
 * level into one of the next, and Raise spends a seal to lift a partner by one level. Seals are
 * counted in Inventory, so a change of stock goes through GrantItem or PayItem.
 */
#include <array>

#include "devserver/Inventory.h"
#include "devserver/Party.h"
#include "devserver/Request.h"
#include "devserver/SealLevels.h"
#include "devserver/Services.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/partners/QLHuoBanData.h"
#include "game/characters/seals/SealMessages.h"
#include "game/items/ItemIds.h"

namespace qiluan::devserver {
namespace {

/// A partner's seal level, once it is no longer the first.
struct SealLevel {
  int id = 0;
  int level = 1;
  DESCRIBE(SealLevel, (), id, level)
};

/// A player's seal cultivation, and the levels that immortal partners have reached. The seals themselves are items.
struct SoulSeals {
  // Claim leaves this as it was, so while isCultivating is false it names the last cultivator, or
  // 0 before the first start.
  int cultivator = 0;
  bool isCultivating = false;
  int mode = seals::Normal;
  // Is 0 or 1: a cultivation can be shortened once, and both Cultivate and Claim set this back.
  int shortenings = 0;
  int64_t endsAt = 0;  ///< On the server's clock, in seconds.
  std::vector<SealLevel> levels;
  DESCRIBE(SoulSeals, (), cultivator, isCultivating, mode, shortenings, endsAt, levels)

  int64_t SecondsLeft(const World& world) const {
    // Worked out from endsAt at each call, so nothing has to tick. It is 0 when idle as well as
    // when the time is up, which is why Claim tests isCultivating too.
    return isCultivating ? std::max<int64_t>(endsAt - world.Now(), 0) : 0;
  }

  int LevelOf(int id) const {
    const auto raised = std::ranges::find(levels, id, &SealLevel::id);
    // A partner without an entry is at level 1, so a newcomer needs none until its first raise.
    return raised == levels.end() ? 1 : raised->level;
  }

  void SetLevel(int id, int level) {
    const auto raised = std::ranges::find(levels, id, &SealLevel::id);
    if (raised == levels.end()) return levels.push_back({id, level});
    raised->level = level;
  }
};

// Seal items have consecutive ids: level 1 is FirstSeal itself and level 3 is FirstSeal + 2.
int SealItem(int level) { return seals::FirstSeal + level - 1; }

bool IsImmortal(Request& request, int id) {
  return request.world.tables.Row<QLHuoBanDataConfig>(&QLHuoBanData::Id, id).PingZhiLv == ImmortalQuality;
}

/// How many seals of each level are held, the lowest first.
std::vector<int> SealCounts(const Inventory& inventory) {
  std::vector<int> counts;
  for (int level = 1; level <= seals::Levels; ++level)
    counts.push_back(SaturateToInt(inventory.Count(SealItem(level))));
  return counts;
}

std::string State(Request& request) {
  auto& player = request.User();
  const auto& state = player.Record<SoulSeals>();
  const auto& inventory = player.Record<Inventory>();
  const std::vector<int> counts = SealCounts(inventory);
  std::vector<std::string> levels;
  for (const Character& partner : player.Record<Party>().characters) {
    if (IsImmortal(request, partner.id)) levels.push_back(fmt::format("{},{}", partner.id, state.LevelOf(partner.id)));
  }
  return JoinFields(state.cultivator, state.isCultivating ? 1 : 0, Join(counts, ","),
                    levels.empty() ? "0" : Join(levels, "/"),
                    fmt::format("{},{},{}", state.mode, state.shortenings, state.SecondsLeft(request.world)));
}

int Cultivate(Request& request) {
  const auto [partnerId, mode] = request.Ints<2>();
  if (mode < seals::Normal || mode > seals::ImmortalSpirit) throw Error("there is no mode {}", mode);
  auto& player = request.User();
  auto& state = player.Record<SoulSeals>();
  // A cultivation that is over but unclaimed blocks a new one too, since the flag is cleared by
  // Claim, not by time.
  if (state.isCultivating) return seals::NotIdle;
  if (!player.Record<Party>().Owns(partnerId)) return seals::NotOwned;
  if (!IsImmortal(request, partnerId)) return seals::NotImmortal;
  // Payment is the last test, so a request refused for another reason costs no scrolls.
  if (mode == seals::Purgatory && !PayItem(player, item::AncientScroll, seals::PurgatoryScrolls)) {
    return seals::LacksItems;
  }
  // The immortal-spirit mode will want an advert; till adverts are served, it is granted without one.
  state.cultivator = partnerId;
  state.isCultivating = true;
  state.mode = mode;
  state.shortenings = 0;
  state.endsAt = request.world.Now() + seals::CultivationSeconds;
  return seals::Started;
}

void Shorten(Request& request) {
  auto& state = request.User().Record<SoulSeals>();
  if (!state.isCultivating) return request.Reply(JoinFields(seals::NotCultivating, 0));
  if (state.shortenings != 0) return request.Reply(JoinFields(seals::WrongState, 0));
  // Half of the rest, rounded down: with 101 seconds left, 50 remain, counted from now.
  const int64_t left = state.SecondsLeft(request.world) / 2;
  state.endsAt = request.world.Now() + left;
  state.shortenings = 1;
  request.Reply(JoinFields(seals::Shortened, left));
}

void Claim(Request& request) {
  auto& player = request.User();
  auto& state = player.Record<SoulSeals>();
  if (!state.isCultivating || state.SecondsLeft(request.world) > 0) throw Error("no cultivation is over");
  // The mode must be read before it is reset below, or each claim would pay out as the normal mode
  // does.
  const int count = SealsOfMode(state.mode);
  state.isCultivating = false;
  state.mode = seals::Normal;
  state.shortenings = 0;
  state.endsAt = 0;
  // The reply goes out ahead of the item count that GrantItem pushes.
  request.Reply(count);
  GrantItem(player, seals::FirstSeal, count);
}

void Combine(Request& request) {
  const auto [level] = request.Ints<1>();
  auto& player = request.User();
  const auto answer = [&](int code, std::string payload = "0") {
    request.Reply(seals::CombineAnswer, JoinFields(code, payload));
  };
  if (level < 1 || level > seals::CombinedLevels) return answer(seals::CombineFailed);
  auto& inventory = player.Record<Inventory>();
  if (inventory.Count(item::AncientScroll) < seals::CombineScrolls) return answer(seals::LacksScrolls);
  // Both stocks are checked before either is touched, because GrantItem with a negative amount
  // stops at zero instead of refusing.
  if (inventory.Count(SealItem(level)) < 2) return answer(seals::LacksSeals);
  GrantItem(player, item::AncientScroll, -seals::CombineScrolls);
  GrantItem(player, SealItem(level), -2);
  GrantItem(player, SealItem(level + 1), 1);
  // The counts are read after the three changes above, so they show the new stock. Combining two
  // seals of level 2 answers with 3, then the count for each level.
  answer(seals::Combined, fmt::format("{}/{}", level + 1, Join(SealCounts(inventory), ",")));
}

void Raise(Request& request) {
  const auto [partnerId] = request.Ints<1>();
  auto& player = request.User();
  const auto answer = [&](int code, std::string payload = "0") { request.Reply(JoinFields(code, payload)); };
  if (!player.Record<Party>().Owns(partnerId)) return answer(seals::RaiseNotOwned);
  if (!IsImmortal(request, partnerId)) return answer(seals::RaiseNotImmortal);
  auto& state = player.Record<SoulSeals>();
  const int level = state.LevelOf(partnerId);
  if (level >= seals::Levels) return answer(seals::AtTopLevel);
  // The price is a seal of the level that the partner has now: going from 2 to 3 takes one of
  // level 2.
  if (!PayItem(player, SealItem(level), 1)) return answer(seals::LacksSeal);
  state.SetLevel(partnerId, level + 1);
  answer(seals::Raised, fmt::format("{},{}", partnerId, level + 1));
}

void ServeSoulSeals(Request& request) {
  switch (request.subCode) {
    case partners::AskSeals:
      return request.Reply(State(request));
    case seals::Cultivate: {
      const int code = Cultivate(request);
      const auto& state = request.User().Record<SoulSeals>();
      // After a refusal the record may still describe a cultivation that is under way, so its
      // partner and mode are sent for a fresh start alone.
      return request.Reply(JoinFields(
          code, code == seals::Started ? fmt::format("{},{}", state.cultivator, state.mode) : std::string("0")));
    }
    case seals::Shorten:
      return Shorten(request);
    case seals::Claim:
      return Claim(request);
    case seals::Combine:
      return Combine(request);
    case seals::Raise:
      return Raise(request);
  }
}

const ServiceRegistration registration(op::Partners, ServeSoulSeals, {partners::AskSeals, seals::Raise});

}  // namespace

// Lets other services read a seal level; a partner that was never raised gives 1, and ownership is
// not checked.
int SealLevelOf(Player& player, int partner) { return player.Record<SoulSeals>().LevelOf(partner); }

}  // namespace qiluan::devserver
