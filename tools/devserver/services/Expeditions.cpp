#include <array>
#include <span>

#include "devserver/Inventory.h"
#include "devserver/Party.h"
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "game/characters/Attributes.h"
#include "game/characters/expeditions/QLXianLvManager.h"
#include "game/items/ItemIds.h"
#include "game/items/ItemMessages.h"
#include "game/items/forging/ForgingMessages.h"

namespace qiluan::devserver {
namespace {

constexpr int64_t Duration = 24 * 3600;
constexpr int PartySize = QLXianLvManager::PartySize;
constexpr int Resting = QLXianLvManager::Resting;
constexpr int Exploring = QLXianLvManager::Exploring;

struct Yield {
  int id;
  int count;  ///< For each partner of the party.
};

/// What a party brings back from each region, besides a clear pill: the goods that the region's text names. A full
/// party sent to 花州 each day brings the 600 五彩寒金石 and 青丝 of a quality-2 replication, the lowest that a
/// partner's open slots offer, with its seventh claim, and the 陨铁矿石 and 青丝 of a quality-1 piece with its first.
constexpr Yield FlowerGoods[] = {{2023, 4}, {2024, 18}, {2028, 2}, {2026, 1}, {2029, 18}};  // 陨铁矿石 … 五彩寒金石
constexpr Yield SpiritGoods[] = {{2025, 4}, {2033, 1}};                                     // 墨拓本, 灵羽
constexpr std::array<std::span<const Yield>, 2> Goods{FlowerGoods, SpiritGoods};

/// What a search may turn up in each region, each as likely: its own goods, and a few others. 天灵州 has but two
/// goods of its own, so they stand twice.
constexpr std::array<std::array<int, 7>, 2> Finds{{
    {2023, 2024, 2028, 2026, 2029, 2025, 2027},
    {2025, 2033, 2025, 2033, 2023, 2024, 2030},
}};
constexpr int FindChance = 70;  ///< Percent; the rest finds nothing.
constexpr int MostFound = 3;

/// A player's expedition: the party stays listed after the claim, so that it can be sent again.
struct Expedition {
  int state = Resting;
  int region = 0;
  int64_t endsAt = 0;  ///< Seconds since 1970.
  std::vector<int> party = std::vector<int>(PartySize, 0);
  DESCRIBE(Expedition, (), state, region, endsAt, party)
};

bool IsRegion(int region) { return region == 0 || region == 1; }

std::string State(Request& request, const Expedition& expedition) {
  const int64_t left = expedition.state == Resting ? 0 : std::max<int64_t>(expedition.endsAt - request.world.Now(), 0);
  return JoinFields(expedition.state, expedition.region, left, Join(expedition.party, ","));
}

/// Five ids, each an owned partner or 0, none twice, and not all 0.
bool IsFitParty(const Party& owned, const std::vector<int>& party) {
  if (party.size() != PartySize || std::ranges::all_of(party, [](int id) { return id == 0; })) return false;
  for (size_t slot = 0; slot < party.size(); ++slot) {
    const int id = party[slot];
    if (id == 0) continue;
    const bool isPartner = id != PlayerId && owned.Owns(id);
    if (!isPartner || std::ranges::count(party, id) > 1) return false;
  }
  return true;
}

int Depart(Request& request) {
  auto& expedition = request.User().Record<Expedition>();
  const auto fields = request.Fields();
  if (fields.size() != 2) return expedition_start::BadData;
  const auto region = TryParse<int>(fields[0]);
  std::vector<int> party;
  for (const std::string_view id : Split(fields[1], ',')) party.push_back(TryParse<int>(id).value_or(-1));
  if (!region) return expedition_start::BadData;
  if (expedition.state != Resting) return expedition_start::BadState;
  if (!IsRegion(*region)) return expedition_start::BadRegion;
  if (!IsFitParty(request.User().Record<Party>(), party)) return expedition_start::BadParty;
  expedition = {.state = Exploring, .region = *region, .endsAt = request.world.Now() + Duration, .party = party};
  return expedition_start::Started;
}

std::string Claim(Request& request) {
  Player& player = request.User();
  auto& expedition = player.Record<Expedition>();
  if (expedition.state != Exploring) return JoinFields(expedition_claim::BadState, 0);
  if (!IsRegion(expedition.region)) return JoinFields(expedition_claim::BadData, 0);
  const int64_t left = expedition.endsAt - request.world.Now();
  if (left > 0) return JoinFields(expedition_claim::TooEarly, left);

  const auto partners = static_cast<int>(std::ranges::count_if(expedition.party, [](int id) { return id != 0; }));
  OrderedMap<int, int> goods{{item::ClearPill, 1}};
  for (const Yield& yield : Goods[expedition.region]) goods.try_emplace(yield.id, yield.count * partners);
  std::vector<std::string> entries;
  for (const auto& [id, count] : goods) {
    GrantItem(player, id, count);
    entries.push_back(fmt::format("{},{}", id, count));
  }
  expedition.state = Resting;
  return JoinFields(expedition_claim::Granted, Join(entries, "/"));
}

void ServeExpeditions(Request& request) {
  switch (request.subCode) {
    case forging::AskExpedition:
      return request.Reply(State(request, request.User().Record<Expedition>()));
    case forging::Depart:
      return request.Reply(JoinFields(Depart(request), request.User().Record<Expedition>().region));
    case forging::Claim:
      return request.Reply(Claim(request));
  }
}

/// "uid;region": one ancient scroll for a roll at the region's finds.
void ServeSearch(Request& request) {
  const auto [region] = request.Ints<1>();
  if (!IsRegion(region)) throw Error("there is no region {}", region);
  Player& player = request.User();
  if (!PayItem(player, item::AncientScroll, 1))
    return request.Reply(JoinFields(static_cast<int>(SearchCode::NoScroll), 0));
  Random& random = request.world.random;
  if (random.Range(0, 100) >= FindChance)
    return request.Reply(JoinFields(static_cast<int>(SearchCode::NothingFound), 0));
  const auto& finds = Finds[region];
  const int found = finds[random.Range(0, static_cast<int>(finds.size()))];
  const int count = random.Range(1, MostFound + 1);
  GrantItem(player, found, count);
  request.Reply(JoinFields(static_cast<int>(SearchCode::Found), fmt::format("{},{}", found, count)));
}

const ServiceRegistration expeditions(op::Forging, ServeExpeditions, {forging::AskExpedition, forging::Claim});
const ServiceRegistration search(op::Items, ServeSearch, {items::Search, items::Search});

}  // namespace
}  // namespace qiluan::devserver
