#include "devserver/Inventory.h"
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "game/items/ItemIds.h"
#include "game/items/ItemMessages.h"
#include "game/progression/alchemy/AlchemyMessages.h"
#include "game/progression/alchemy/QLDanYaoData.h"
#include "game/progression/alchemy/QLLianDanLuData.h"

namespace qiluan::devserver {
namespace {

constexpr int ClayFurnace = 6001;
constexpr int BronzeFurnace = 6002;

/// A player's furnaces.
struct Furnaces {
  std::vector<int> owned = {ClayFurnace, BronzeFurnace};
  int lit = ClayFurnace;
  /// By slot, whichever furnace is lit, so that a switch neither stops the production nor forgets an assignment.
  std::vector<int> pills = {item::FoundationPill};
  DESCRIBE(Furnaces, (), owned, lit, pills)
};

int SlotCount(Request& request, int furnace) {
  return request.world.tables.Row<QLLianDanLuDataConfig>(&QLLianDanLuData::Id, furnace).DanLuKouCount;
}

std::string Slots(Request& request, const Furnaces& furnaces) {
  std::vector<int> pills = furnaces.pills;
  pills.resize(SlotCount(request, furnaces.lit));
  return JoinFields(furnaces.lit, pills.size(), Join(pills, ","));
}

void Assign(Request& request, Furnaces& furnaces) {
  const auto [slot, pill] = request.Ints<2>();
  if (slot < 0 || slot >= SlotCount(request, furnaces.lit)) throw Error("the lit furnace has no slot {}", slot);
  if (!HasIndex(furnaces.pills, slot)) furnaces.pills.resize(slot + 1);
  furnaces.pills[slot] =
      pill == 0 ? 0 : request.world.tables.Row<QLDanYaoDataConfig>(&QLDanYaoData::DanYaoId, pill).DanYaoId;
  request.Reply();
}

void Light(Request& request, Furnaces& furnaces) {
  const auto [furnace] = request.Ints<1>();
  if (!Contains(furnaces.owned, furnace)) throw Error("furnace {} is not owned", furnace);
  furnaces.lit = furnace;
  request.Reply(furnace);
  request.Reply(alchemy::Slots, Slots(request, furnaces));
}

/// Tells the client a material's new count, stones and cores by the replies to their reports.
void PushCount(Player& player, int material) {
  const auto& inventory = player.Record<Inventory>();
  if (material == item::SpiritStone) return player.Push(op::Items, items::StoneCount, inventory.CountText(material));
  if (material == item::SpiritCore) return player.Push(op::Items, items::CoreCount, inventory.CountText(material));
  player.Push(op::Items, items::CountChanged, JoinFields(material, inventory.CountText(material)));
}

/// The slot is not checked: a batch may cross an assignment or a switch on its way. The pills are credited only as
/// far as the held materials pay for them, by the recipe that the alchemy window shows; those are spent.
void AddBatch(Request& request, int pill) {
  const auto batch = TrySplit<2>(request.AfterUserId(), ',');
  if (!batch) throw Error("a batch is a slot and a total");
  const auto [slot, total] = ParseInts(*batch);
  Player& player = request.User();
  auto& inventory = player.Record<Inventory>();
  const auto recipe =
      ParseIntPairs(request.world.tables.Row<QLDanYaoDataConfig>(&QLDanYaoData::DanYaoId, pill).HeChengStr, ';');
  int64_t made = std::max(total, 0);
  for (const auto& [material, each] : recipe) {
    if (each > 0) made = std::min(made, inventory.Count(material) / each);
  }
  for (const auto& [material, each] : recipe) {
    inventory.Change(material, -made * each);
    PushCount(player, material);
  }
  inventory.Change(pill, made);
}

void ServeAlchemy(Request& request) {
  auto& furnaces = request.User().Record<Furnaces>();
  const auto& inventory = request.User().Record<Inventory>();
  switch (request.subCode) {
    case alchemy::AskSlots:
      return request.Reply(Slots(request, furnaces));
    case alchemy::ReportFoundationPills:
      AddBatch(request, item::FoundationPill);
      return request.Reply(inventory.CountText(item::FoundationPill));
    case alchemy::Assign:
      return Assign(request, furnaces);
    case alchemy::AskFurnaces:
      return request.Reply(Join(furnaces.owned, ";"));
    case alchemy::Light:
      return Light(request, furnaces);
    case alchemy::ReportNascentPills:
      // The new count tells the client that the batch's materials are spent here.
      AddBatch(request, item::NascentPill);
      return request.Reply(alchemy::NascentPillCount, inventory.CountText(item::NascentPill));
    case alchemy::AskNascentPills:
      return request.Reply(inventory.CountText(item::NascentPill));
  }
}

const ServiceRegistration registration(op::Alchemy, ServeAlchemy);

}  // namespace
}  // namespace qiluan::devserver
