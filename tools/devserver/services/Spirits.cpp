/*
 * Runs the trade in primordial spirits: the pool on offer, the store of those owned, and the bond
 * between a spirit and a character. The handlers reach this state through Current, which first
 * applies a due refill and a new day's refreshes, so they do not work on a stale pool. NewSpirit
 * rolls a spirit, Buy copies it from the pool into the store, and its owner field then marks it as
 * free or borne until Delete removes it. Gold spirit stones are paid before a purchase or a
 * refresh is carried out.
 */
#include "devserver/Inventory.h"
#include "devserver/Party.h"
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "game/characters/partners/QLHuoBanData.h"
#include "game/characters/spirits/QLYuanShengData.h"
#include "game/economy/mall/MallMessages.h"
#include "game/items/ItemIds.h"

namespace qiluan::devserver {
namespace {

/// A primordial spirit as the server keeps it.
struct Spirit {
  int id = 0;
  int owner = 0;  ///< The character that bears it; 0 when free.
  // Runs from 1 to 5; it scales the stats and sets the number of affixes and the price.
  int quality = 1;
  std::vector<int> stats;    ///< Physical and magic attack, physical and magic defence.
  std::vector<int> affixes;  ///< Ids of the affix table.
  DESCRIBE(Spirit, (), id, owner, quality, stats, affixes)

  std::string Text() const {
    // Slashes part the fields and commas the lists inside them; the 1 and the closing 0 are fixed.
    // A free spirit with id 12 and quality 2 begins "12/0/2/".
    return fmt::format("{}/{}/{}/{}/1/{}/0", id, owner, quality, Join(stats, ","), Join(affixes, ","));
  }
};

/// The pool on offer, refilled every ten minutes, the spirits owned and the paid refreshes left today.
struct Spirits {
  std::vector<Spirit> pool;
  std::vector<Spirit> owned;
  int64_t refillAt = 0;  ///< On the server's clock, in seconds.
  int64_t day = 0;       ///< Of the refreshes counted.
  int refreshesLeft = spirits::Refreshes;
  // The last id given out. NewSpirit raises it before use, so an id does not come back even when a
  // refill throws unsold spirits away.
  int lastId = spirits::FirstId;
  DESCRIBE(Spirits, (), pool, owned, refillAt, day, refreshesLeft, lastId)
};

Spirit NewSpirit(Request& request, Spirits& state) {
  auto& random = request.world.random;
  Spirit spirit{.id = ++state.lastId};
  constexpr int odds[] = {30, 30, 20, 13, 7};  // in a hundred, from quality 1
  // The roll runs from 0 to 99, and the loop takes off one quality's share after another until the
  // rest falls within the next. A roll of 65 loses 30 and 30, and the 5 left is below 20, which
  // gives quality 3.
  int roll = random.Range(0, 100);
  while (spirit.quality < 5 && roll >= odds[spirit.quality - 1]) roll -= odds[spirit.quality++ - 1];
  // At quality 3 the attacks come to 180 to 199 and the defences to 120 to 139.
  for (const int base : {60, 60, 40, 40}) spirit.stats.push_back(base * spirit.quality + random.Range(0, 20));
  const auto& affixes = request.world.tables.Get<QLYuanShengCiTiaoDataConfig>().DataMap;
  // The division drops the half: qualities 1 and 2 get two affixes, 3 and 4 get three, and 5 gets
  // four.
  const int count = 1 + (spirit.quality + 1) / 2;
  // A repeated id is drawn again, so the table must hold at least four different ids for the loop
  // to end at quality 5.
  while (std::ssize(spirit.affixes) < count) {
    const int id = affixes[random.Range(0, int(affixes.size()))].Id;
    if (!Contains(spirit.affixes, id)) spirit.affixes.push_back(id);
  }
  return spirit;
}

void Refill(Request& request, Spirits& state) {
  // Replaces the whole pool but leaves refillAt alone: Current moves it on after a timed refill,
  // while a paid refresh lets the running period go on.
  state.pool.clear();
  for (int place = 0; place < spirits::PoolSize; ++place) state.pool.push_back(NewSpirit(request, state));
}

/// The state, after the refill and the new day that are due.
Spirits& Current(Request& request) {
  auto& state = request.User().Record<Spirits>();
  const int64_t now = request.world.Now();
  // Days are whole steps of 86400 seconds on the server's clock, so the allowance returns when a
  // step is crossed, not a day after the last refresh. Unused refreshes are not carried over.
  if (state.day != now / 86400) {
    state.day = now / 86400;
    state.refreshesLeft = spirits::Refreshes;
  }
  // A new player's pool is empty and therefore filled on first use. However many periods have
  // passed, one refill is made and the next is timed from now.
  if (state.pool.size() != spirits::PoolSize || now >= state.refillAt) {
    Refill(request, state);
    state.refillAt = now + spirits::RefillSeconds;
  }
  return state;
}

std::string SpiritList(const std::vector<Spirit>& spirits) {
  std::vector<std::string> texts;
  for (const Spirit& spirit : spirits) texts.push_back(spirit.Text());
  // Dots part the spirits because Text already uses slashes and commas.
  return Join(texts, ".");
}

std::string State(Request& request) {
  const auto& state = Current(request);
  return fmt::format("1#{}#{}#{}#{}#{}", spirits::PoolSize, SpiritList(state.pool),
                     std::max<int64_t>(state.refillAt - request.world.Now(), 0), state.refreshesLeft,
                     state.owned.empty() ? "0" : SpiritList(state.owned));
}

void Refresh(Request& request) {
  auto& state = Current(request);
  const auto answer = [&](int code) { request.Reply(JoinFields(code, 0)); };
  if (state.refreshesLeft < 1) return answer(mall_result::NoRefreshesLeft);
  // The price depends on the refreshes left, so it has to be worked out before that number is
  // lowered.
  if (!PayItem(request.User(), item::GoldStone, SpiritRefreshPrice(state.refreshesLeft)))
    return answer(mall_result::RefreshLacksGold);
  --state.refreshesLeft;
  Refill(request, state);
  answer(mall_result::Refreshed);
}

void Buy(Request& request) {
  auto& state = Current(request);
  const auto answer = [&](int code, std::string payload = "0") { request.Reply(JoinFields(code, payload)); };
  const auto fields = request.Fields();
  const auto place = fields.size() == 1 ? TryParse<int>(fields[0]) : std::nullopt;
  if (!place) return answer(mall_result::BadPurchase);
  if (*place < 0 || *place >= std::ssize(state.pool)) return answer(mall_result::BadPoolIndex);
  if (std::ssize(state.owned) >= spirits::StoreSize) return answer(mall_result::StoreFull);
  if (!PayItem(request.User(), item::GoldStone, SpiritPrice(state.pool[*place].quality)))
    return answer(mall_result::SpiritLacksGold);
  // The copy is needed because the place in the pool is overwritten below, while the answer still
  // describes the spirit sold.
  Spirit bought = state.pool[*place];
  state.owned.push_back(bought);
  state.pool[*place] = NewSpirit(request, state);  // the pool always holds three
  answer(mall_result::Bought, bought.Text());
}

Spirit* Owned(Spirits& state, int id) {
  // The result points into the owned vector, so it must not be kept once that vector grows or
  // shrinks.
  const auto spirit = std::ranges::find(state.owned, id, &Spirit::id);
  return spirit == state.owned.end() ? nullptr : &*spirit;
}

/// An owned character that may bear a spirit: of quality 4 or 5.
bool MayBear(Request& request, int characterId) {
  if (!request.User().Record<Party>().Owns(characterId)) return false;
  const auto& rows = request.world.tables.Get<QLHuoBanDataConfig>().DataMap;
  const auto row = std::ranges::find(rows, characterId, &QLHuoBanData::Id);
  return row != rows.end() && row->PingZhiLv >= 4;
}

void Attach(Request& request) {
  const auto [characterId, spiritId] = request.Ints<2>();
  auto& state = Current(request);
  const auto answer = [&](int code) { request.Reply(JoinFields(code, 0)); };
  if (!MayBear(request, characterId)) return answer(mall_result::AttachBadCharacter);
  // A character bears one spirit at most; the present one must be detached before another is
  // attached.
  if (std::ranges::find(state.owned, characterId, &Spirit::owner) != state.owned.end())
    return answer(mall_result::HasSpirit);
  Spirit* spirit = Owned(state, spiritId);
  if (!spirit || spirit->owner != 0) return answer(mall_result::AttachBadSpirit);
  spirit->owner = characterId;
  answer(mall_result::Attached);
}

void Detach(Request& request) {
  const auto [characterId, spiritId] = request.Ints<2>();
  auto& state = Current(request);
  const auto answer = [&](int code) { request.Reply(JoinFields(code, 0)); };
  if (!MayBear(request, characterId)) return answer(mall_result::DetachBadCharacter);
  Spirit* spirit = Owned(state, spiritId);
  // The spirit must be borne by the character named, so a mismatched pair changes nothing.
  if (!spirit || spirit->owner != characterId) return answer(mall_result::NotItsSpirit);
  spirit->owner = 0;
  answer(mall_result::Detached);
}

void Delete(Request& request) {
  const auto [spiritId] = request.Ints<1>();
  auto& state = Current(request);
  const Spirit* spirit = Owned(state, spiritId);
  // A borne spirit has to be detached first; it gets the same code as an unknown id.
  if (!spirit || spirit->owner != 0) return request.Reply(JoinFields(mall_result::DeleteBadSpirit, 0));
  // The pointer found above is no longer valid after this, so the reply does not use it.
  std::erase_if(state.owned, [&](const Spirit& owned) { return owned.id == spiritId; });
  request.Reply(JoinFields(mall_result::Deleted, 0));
}

void ServeSpirits(Request& request) {
  switch (request.subCode) {
    case mall::AskSpirits:
      return request.Reply(State(request));
    case mall::RefreshPool:
      return Refresh(request);
    case mall::PoolTimeUp:
      Current(request);  // refills only once the time is up
      return request.Reply(mall::PoolRefilled, {});
    case mall::BuySpirit:
      return Buy(request);
    case mall::AttachSpirit:
      return Attach(request);
    case mall::DetachSpirit:
      return Detach(request);
    case mall::DeleteSpirit:
      return Delete(request);
  }
}

// The mall's own service shares this op, so a new spirit subcode has to lie between these two
// bounds to arrive here.
const ServiceRegistration registration(op::Mall, ServeSpirits, {mall::AskSpirits, mall::DeleteSpirit});

}  // namespace
}  // namespace qiluan::devserver
