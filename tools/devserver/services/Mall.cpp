#include "devserver/Inventory.h"
#include "devserver/Party.h"
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "game/characters/Attributes.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/partners/QLHuoBanData.h"
#include "game/economy/mall/MallMessages.h"
#include "game/economy/mall/QLShangChengData.h"
#include "game/items/ItemIds.h"

namespace qiluan::devserver {
namespace {

// Price items for one good: merit for a gold spirit stone, gold spirit stones for an ancient scroll.
constexpr int MeritPerGold = 2;
constexpr int GoldPerScroll = 20;

/// The chests a player holds, which the mall counts apart from the items; and whether the newcomer's gift is given.
struct Chests {
  bool welcomed = false;
  int random = 0;
  int chosen = 0;
  DESCRIBE(Chests, (), welcomed, random, chosen)
};

std::string Counts(const Chests& chests) {
  return fmt::format("{},{};{},{}", mall::RandomChest, chests.random, mall::ChosenChest, chests.chosen);
}

/// What a new player brings to the mall: enough soul jade for both chests and merit for a spirit's price. The iron
/// that every newcomer holds pays one material exchange.
void Welcome(Player& player) {
  auto& chests = player.Record<Chests>();
  if (chests.welcomed) return;
  chests.welcomed = true;
  GrantItem(player, mall::SoulJade, 250);  // a random chest and two chosen ones
  GrantItem(player, mall::Merit, 50000);
}

std::optional<int> CountOf(std::string_view text) {
  const auto count = TryParse<int>(text);
  if (!count || *count < 1 || *count > mall::MostCount) return std::nullopt;
  return count;
}

/// Pays `count × price` of one item for `count` of another, answering "code;count".
void Exchange(Request& request, int priceItem, int price, int goods) {
  auto& player = request.User();
  const auto count = CountOf(request.AfterUserId());
  const int64_t cost = count ? int64_t{*count} * price : 0;
  if (!count || !PayItem(player, priceItem, cost)) return request.Reply(JoinFields(mall_result::LacksPrice, 0));
  GrantItem(player, goods, *count);
  request.Reply(JoinFields(mall_result::Exchanged, *count));
}

void ExchangeMaterial(Request& request) {
  auto& player = request.User();
  const auto fields = request.Fields();
  const auto answer = [&](int code, std::string payload = "0") { request.Reply(JoinFields(code, payload)); };
  const auto idSC = fields.size() == 2 ? TryParse<int>(fields[0]) : std::nullopt;
  if (!idSC || *idSC < mall::FirstMaterialRow || *idSC > mall::LastMaterialRow) return answer(mall_result::BadExchange);
  const auto count = CountOf(fields[1]);
  if (!count) return answer(mall_result::TooMany);
  const auto& row = request.world.tables.Row<QLShangChengDataConfig>(&QLShangChengData::Id, *idSC);
  const int64_t cost = int64_t{*count} * row.GMCount;  // the price of one good
  if (!PayItem(player, row.GMId, cost)) return answer(mall_result::LacksMaterial);
  GrantItem(player, row.WPId, *count);
  answer(mall_result::MaterialDone, fmt::format("{}/{}", row.WPId, *count));
}

void BuyChest(Request& request, int rowId) {
  auto& player = request.User();
  const auto& row = request.world.tables.Row<QLShangChengDataConfig>(&QLShangChengData::Id, rowId);
  if (!PayItem(player, mall::SoulJade, row.GMCount)) return request.Reply(JoinFields(mall_result::LacksSoulJade, 0));
  auto& chests = player.Record<Chests>();
  ++(rowId == mall::RandomChestRow ? chests.random : chests.chosen);
  player.Push(op::Mall, mall::Counts, Counts(chests));
  request.Reply(JoinFields(mall_result::ChestBought, 1));
}

/// Soul jade that a partner already owned becomes.
int SoulJadeOf(const QLHuoBanData& partner) { return 10 * partner.PingZhiLv; }

/// Opens a chest for that partner: a newcomer joins, one already owned becomes soul jade.
void OpenChest(Request& request, int& held, int partnerId) {
  auto& player = request.User();
  auto& party = player.Record<Party>();
  const auto& partner = request.world.tables.Row<QLHuoBanDataConfig>(&QLHuoBanData::Id, partnerId);
  --held;
  player.Push(op::Mall, mall::Counts, Counts(player.Record<Chests>()));
  if (party.Owns(partnerId)) {
    const int soulJade = SoulJadeOf(partner);
    GrantItem(player, mall::SoulJade, soulJade);
    return request.Reply(JoinFields(mall_result::OwnedPartner, partnerId, soulJade));
  }
  // A newcomer of the immortal quality bears its seal at level 1, as every partner does until it is raised.
  party.characters.push_back({.id = partnerId});
  player.Push(op::Partners, partners::NewPartner, partnerId);
  request.Reply(JoinFields(mall_result::NewPartner, partnerId, 0));
}

void OpenRandomChest(Request& request) {
  auto& chests = request.User().Record<Chests>();
  if (chests.random < 1) return request.Reply(JoinFields(mall_result::NoChest, 0, 0));
  std::vector<int> ids;
  for (const QLHuoBanData& row : request.world.tables.Get<QLHuoBanDataConfig>().DataMap) {
    if (row.Id != PlayerId) ids.push_back(row.Id);
  }
  OpenChest(request, chests.random, ids[request.world.random.Range(0, int(ids.size()))]);
}

void OpenChosenChest(Request& request) {
  const auto [partnerId] = request.Ints<1>();
  auto& chests = request.User().Record<Chests>();
  const auto& rows = request.world.tables.Get<QLHuoBanDataConfig>().DataMap;
  const auto row = std::ranges::find(rows, partnerId, &QLHuoBanData::Id);
  if (chests.chosen < 1 || row == rows.end() || row->PingZhiLv != ImmortalQuality)
    return request.Reply(JoinFields(mall_result::NoChest, 0, 0));
  OpenChest(request, chests.chosen, partnerId);
}

void ServeMall(Request& request) {
  auto& player = request.User();
  switch (request.subCode) {
    case mall::ExchangeMerit:
      return Exchange(request, mall::Merit, MeritPerGold, item::GoldStone);
    case mall::BuyRandomChest:
      return BuyChest(request, mall::RandomChestRow);
    case mall::BuyChosenChest:
      return BuyChest(request, mall::ChosenChestRow);
    case mall::OpenRandomChest:
      return OpenRandomChest(request);
    case mall::OpenChosenChest:
      return OpenChosenChest(request);
    case mall::AskCounts:
      Welcome(player);
      return request.Reply(Counts(player.Record<Chests>()));
    case mall::AskRatios:
      return request.Reply(fmt::format("1000,{}/1;1001,{}/1;1002,5/1;1003,5/1", GoldPerScroll, MeritPerGold));
    case mall::ExchangeGold:
      return Exchange(request, item::GoldStone, GoldPerScroll, item::AncientScroll);
    case mall::ExchangeMaterial:
      return ExchangeMaterial(request);
  }
}

// The spirits' subcodes between are served by Spirits.cpp.
const ServiceRegistration mallRegistration(op::Mall, ServeMall, {mall::ExchangeMerit, mall::ExchangeGold});
const ServiceRegistration materialRegistration(op::Mall, ServeMall, {mall::ExchangeMaterial, mall::ExchangeMaterial});

}  // namespace
}  // namespace qiluan::devserver
