/*
 * Turns foundation pills into cultivation, and cultivation or pills into breakthroughs. The client
 * reports gains, which AddGain limits to the pills held and adds to the character in the Party
 * record. A partner must be seated to gain, while the player's own character needs no seat. A
 * breakthrough is paid with cultivation or with pills, and both ways meet in Advance, whose
 * callers must have checked the price and the peak beforehand.
 */
#include "base/Containers.h"
#include "devserver/Inventory.h"
#include "devserver/Party.h"
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "game/characters/Attributes.h"
#include "game/characters/realms/Realms.h"
#include "game/items/ItemIds.h"
#include "game/items/ItemMessages.h"
#include "game/progression/production/QLMoLingLvDaoJuDataManager.h"
#include "game/progression/spiritpool/SpiritPoolMessages.h"

namespace qiluan::devserver {

/// The partners who sit in a player's spirit pool.
struct PoolSeats {
  std::vector<int> partners;
  DESCRIBE(PoolSeats, (), partners)
};

namespace {

Character& Owned(Request& request, int id) { return request.User().Record<Party>().Owned(id); }

Character& NamedCharacter(Request& request) { return Owned(request, request.Ints<1>().front()); }

std::string Roster(Request& request) {
  std::vector<std::string> entries;
  for (const int id : request.User().Record<PoolSeats>().partners) {
    entries.push_back(fmt::format("{},{}", id, Owned(request, id).cultivation));
  }
  return entries.empty() ? "0" : Join(entries, ";");
}

void ChangeSeats(Request& request) {
  const std::string_view list = request.AfterUserId();
  // A lone "0" means that nobody is seated, so it is caught before it could be parsed as an id.
  const auto seated = list == "0" ? std::vector<int>() : Distinct(ParseIntList(list, ';'));
  if (std::ssize(seated) > spirit_pool::SeatCount || Contains(seated, PlayerId)) throw Error("they cannot be seated");
  // Each id is looked up for the ownership check alone, before the stored seats are replaced.
  for (const int id : seated) Owned(request, id);
  request.User().Record<PoolSeats>().partners = seated;
  request.Reply();
}

void TellCultivation(Request& request, const Character& character) {
  if (character.id == PlayerId) return request.Reply(spirit_pool::PlayerCultivation, character.cultivation);
  request.Reply(spirit_pool::PartnerCultivation, JoinFields(character.id, character.cultivation));
}

/// A pill a point, as far as the pills go.
void AddGain(Request& request, int id, int reported) {
  Player& player = request.User();
  auto& inventory = player.Record<Inventory>();
  // A report of 50 with 30 pills held gives 30, and a negative one gives 0, so a report can
  // neither overdraw the pills nor lower the cultivation.
  const int gain = SaturateToInt(std::clamp<int64_t>(reported, 0, inventory.Count(item::FoundationPill)));
  // Change is called rather than GrantItem because the pill count goes out at the end under its
  // own subcode, after the cultivation.
  inventory.Change(item::FoundationPill, -gain);
  Character& character = Owned(request, id);
  character.cultivation = SaturatingAdd(character.cultivation, gain);
  TellCultivation(request, character);
  player.Push(op::Items, items::PillCount, inventory.CountText(item::FoundationPill));
}

void AddPartnerGain(Request& request) {
  const auto [id, reported] = request.Ints<2>();
  if (!Contains(request.User().Record<PoolSeats>().partners, id)) throw Error("the partner {} is not seated", id);
  AddGain(request, id, reported);
}

int CostOf(Request& request, const Character& character) {
  const auto& row =
      request.world.tables.Row<QLMoLingJingJieDaoJuDataConfig>(&QLMoLingJingJieDaoJuData::Lv, character.realm);
  // The realm counts twice, as the key of the row and as a factor: if its row has a TimeCount of
  // 40, realm 3 costs 120. The product is capped where it would overflow.
  return SaturatingMultiply(character.realm, row.TimeCount);
}

bool IsAtPeak(const Character& character) {
  return character.realm == RealmCount && character.subLevel == SubLevelCount;
}

void Advance(Request& request, Character& character) {
  // Past the last sublevel the character enters the next realm at sublevel 1. Nothing here stops
  // at the last realm, so IsAtPeak has to be asked first.
  if (++character.subLevel > SubLevelCount) {
    character.subLevel = 1;
    ++character.realm;
  }
  request.Reply(spirit_pool::BrokeThrough, fmt::format("{},{},{}", character.id, character.realm, character.subLevel));
}

void BreakThrough(Request& request) {
  Character& character = NamedCharacter(request);
  const int cost = CostOf(request, character);
  if (character.cultivation >= cost && !IsAtPeak(character)) {
    // The cost was worked out before Advance, which may raise the realm and with it the price.
    character.cultivation -= cost;
    Advance(request, character);
  }
  // Sent in either case: after a success it follows the breakthrough message with the reduced
  // figure, otherwise the unchanged figure is the whole answer.
  TellCultivation(request, character);
}

void BreakThroughWithPill(Request& request, int pill) {
  Character& character = NamedCharacter(request);
  // Nascent pills stand in for cultivation, one for each point of the cost, and the character's
  // own cultivation is left alone. The other pill costs just one, whatever the realm.
  const int price = pill == item::NascentPill ? CostOf(request, character) : 1;
  if (IsAtPeak(character)) return request.Reply(JoinFields(spirit_pool::BadCharacter, character.id));
  if (request.User().Record<Inventory>().Count(pill) < price) {
    return request.Reply(JoinFields(spirit_pool::TooFewPills, character.id));
  }
  Advance(request, character);
  // The stock was checked above, so the full price is there to take. The new count reaches the
  // client after the breakthrough reply.
  GrantItem(request.User(), pill, -price);
}

void ServeSpiritPool(Request& request) {
  switch (request.subCode) {
    case spirit_pool::AskRoster:
      return request.Reply(Roster(request));
    case spirit_pool::ReportPartnerGain:
      return AddPartnerGain(request);
    case spirit_pool::ChangeSeats:
      return ChangeSeats(request);
    case spirit_pool::ReportPlayerGain:
      return AddGain(request, PlayerId, request.Ints<1>().front());
    case spirit_pool::BreakThrough:
      return BreakThrough(request);
    case spirit_pool::UseNascentPill:
      return BreakThroughWithPill(request, item::NascentPill);
    case spirit_pool::UseClearPill:
      return BreakThroughWithPill(request, item::ClearPill);
    case spirit_pool::AskCost: {
      const Character& character = NamedCharacter(request);
      return request.Reply(JoinFields(character.id, CostOf(request, character)));
    }
    case spirit_pool::AskPlayerRealm: {
      const Character& player = Owned(request, PlayerId);
      return request.Reply(JoinFields(player.realm, player.subLevel));
    }
  }
}

const ServiceRegistration registration(op::SpiritPool, ServeSpiritPool);

}  // namespace
}  // namespace qiluan::devserver
