/*
 * Keeps the counts of the items that a player holds and answers the client's questions about them.
 * Requests enter through ServeItems, which replies with text built from the player's Inventory
 * record. Other services change the same record through GrantItem and PayItem, which also push the
 * new count to the client, so that both sides stay in step. Once the first stock is set, counts
 * change here through Inventory::Change alone, which keeps them from going below zero.
 */
#include "devserver/Inventory.h"
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "game/items/ItemIds.h"
#include "game/items/ItemMessages.h"
#include "game/items/props/QLPropData.h"
#include "game/items/props/QLPropManager.h"

namespace qiluan::devserver {
namespace {

bool IsMaterial(int id) { return id >= item::FirstMaterial && id < item::FirstMaterial + item::MaterialCount; }

/// Also those that the player has none of: the client adds its local gains only to an item that it knows.
Value OwnedIds(World& world) {
  std::vector<int> ids;
  for (const QLPropData& row : world.tables.Get<QLPropConfigData>().DataMap) {
    // Materials are left out: they have their own id range and their own message, built by
    // Materials.
    if (!IsMaterial(row.ID)) ids.push_back(row.ID);
  }
  const auto dto = MakeRef<QLUserAllPropIDListDto>();
  dto->listAStr = Join(ids, ";");
  dto->listBStr = dto->listCStr = dto->listDStr = dto->listEStr = "0";
  return dto;
}

std::string Counts(const Inventory& inventory, std::string_view ids) {
  std::vector<std::string> entries;
  for (const int id : ParseIntList(ids, ';')) entries.push_back(JoinFields(id, inventory.CountText(id)));
  return Join(entries, "/");
}

std::string Materials(const Inventory& inventory) {
  std::vector<std::string> entries;
  for (int id = item::FirstMaterial; IsMaterial(id); ++id) {
    // A material goes out as one number capped to int, not in the two parts of CountText, and is
    // listed even at zero.
    entries.push_back(fmt::format("{},{}", id, SaturateToInt(inventory.Count(id))));
  }
  return Join(entries, ";");
}

void AddReported(Request& request, int id) {
  const auto [count] = request.Ints<1>();
  auto& inventory = request.User().Record<Inventory>();
  // A negative report counts as zero, so a report cannot take items away.
  inventory.Change(id, std::max(count, 0));
  request.Reply(inventory.CountText(id));
}

}  // namespace

void Inventory::StartNew(World&) {
  holdings = {{item::GoldStone, 100}, {item::FoundationPill, 90}, {item::SpiritStone, 500}, {item::SpiritCore, 500}};
  // Enough to forge one plain weapon, chest piece or ring, and to try each breakthrough pill once: a nascent
  // breakthrough of the first realm takes 120 of them.
  holdings.insert(
      holdings.end(),
      {{item::FirstMaterial, 10}, {item::FirstMaterial + 1, 5}, {item::NascentPill, 120}, {item::ClearPill, 1}});
}

std::string HeldText(const std::vector<Holding>& holdings) {
  std::vector<std::string> entries;
  for (const Holding& held : holdings) {
    if (held.count > 0) entries.push_back(fmt::format("{},{}", held.id, held.count));
  }
  return entries.empty() ? "0" : Join(entries, ";");
}

int64_t Inventory::Count(int id) const {
  const auto holding = std::ranges::find(holdings, id, &Holding::id);
  return holding == holdings.end() ? 0 : holding->count;
}

std::string Inventory::CountText(int id) const {
  // Split into whole Yi and the remainder, so that a count beyond int still goes out: three Yi and
  // seven more read "3,7".
  return fmt::format("{},{}", SaturateToInt(Count(id) / NumberData::Yi), Count(id) % NumberData::Yi);
}

void Inventory::Change(int id, int64_t amount) {
  auto holding = std::ranges::find(holdings, id, &Holding::id);
  // An id not yet held gets an entry at zero. The iterator must be taken from insert, as the old
  // one may no longer be valid.
  if (holding == holdings.end()) holding = holdings.insert(holding, {id, 0});
  // Taking 5 from 3 leaves 0; a caller that needs the full amount must check Count first, as
  // PayItem does.
  holding->count = std::max<int64_t>(holding->count + amount, 0);
}

void GrantItem(Player& player, int id, int64_t amount) {
  auto& inventory = player.Record<Inventory>();
  inventory.Change(id, amount);
  if (IsMaterial(id)) {
    // A change of one material resends the whole material list, while another item sends just its
    // own count.
    player.Push(op::Items, items::Materials, Materials(inventory));
  } else {
    player.Push(op::Items, items::CountChanged, JoinFields(id, inventory.CountText(id)));
  }
}

bool PayItem(Player& player, int id, int64_t amount) {
  // The check precedes the change, so a refused payment takes nothing and pushes nothing.
  if (player.Record<Inventory>().Count(id) < amount) return false;
  GrantItem(player, id, -amount);
  return true;
}

namespace {

void ServeItems(Request& request) {
  const auto& inventory = request.User().Record<Inventory>();
  switch (request.subCode) {
    case items::Ask:
      if (request.value.AsInt()) return request.Reply(items::OwnedIds, OwnedIds(request.world));
      return request.Reply(items::Counts, Counts(inventory, request.AfterUserId()));
    case items::ReportCores:
      return AddReported(request, item::SpiritCore);
    case items::ReportStones:
      return AddReported(request, item::SpiritStone);
    case items::AskMaterials:
      return request.Reply(Materials(inventory));
  }
}

const ServiceRegistration registration(op::Items, ServeItems, {items::ReportCores, items::AskMaterials});

}  // namespace
}  // namespace qiluan::devserver
