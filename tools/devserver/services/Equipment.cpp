/*
 * Serves the player's equipment, which is split between the spare pieces and one outfit per
 * character, both in the Armoury record. Wearing a piece moves it from the spare ones into a slot,
 * and taking it off moves it back, so each change to a slot needs its matching change to the spare
 * count. In a slot, 0 means empty.
 */
#include "devserver/Armoury.h"
#include "devserver/Party.h"
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "game/items/ItemMessages.h"
#include "game/items/equipment/QLZhuangBeiData.h"

namespace qiluan::devserver {
namespace {

// The describer goes through std::invoke, so a member function such as Outfit::Text serves as well
// as a lambda. An empty list becomes "0", not an empty text.
template <class Entry, class Describe>
std::string ListOrZero(const std::vector<Entry>& entries, Describe describe) {
  std::vector<std::string> texts;
  for (const Entry& entry : entries) texts.push_back(std::invoke(describe, entry));
  return texts.empty() ? "0" : Join(texts, ";");
}

Outfit& OutfitOf(Request& request, int character) {
  return request.User().Record<Armoury>().OutfitOf(request.User().Record<Party>().Owned(character).id);
}

Outfit& NamedOutfit(Request& request) {
  const auto [character] = request.Ints<1>();
  return OutfitOf(request, character);
}

/// A held piece goes into the slot of its kind, and what the slot held goes back to the spare ones.
void Wear(Request& request, Armoury& armoury) {
  const auto [character, slot, piece] = request.Ints<3>();
  Outfit& outfit = OutfitOf(request, character);
  const auto& row = request.world.tables.Row<QLZhuangBeiDataConfig>(&QLZhuangBeiData::ZhuangBeiId, piece);
  if (row.ZhuangBeiType != slot || !HasIndex(outfit.slots, slot)) throw Error("piece {} fits no slot {}", piece, slot);
  if (armoury.spare.Count(piece) < 1) throw Error("piece {} is not held", piece);
  armoury.spare.Change(piece, -1);
  // The old piece returns before the count is reported. Putting on a spare copy of the piece
  // already worn takes the count from 1 to 0 and back to 1.
  if (const int replaced = std::exchange(outfit.slots[slot], piece)) armoury.spare.Change(replaced, 1);
  request.Reply(equipment::OwnedChanged, fmt::format("{},{}", piece, armoury.spare.Count(piece)));
  request.Reply(equipment::WornChanged, outfit.Text());
}

void ServeEquipment(Request& request) {
  auto& armoury = request.User().Record<Armoury>();
  switch (request.subCode) {
    case equipment::AskOwned:
      return request.Reply(HeldText(armoury.spare.holdings));
    case equipment::AskAllWorn:
      return request.Reply(ListOrZero(armoury.outfits, &Outfit::Text));
    case equipment::AskWorn:
      return request.Reply(NamedOutfit(request).Text());
    case equipment::Wear:
      return Wear(request, armoury);
    case equipment::TakeOffAll:
      for (int& piece : NamedOutfit(request).slots) {
        // Empty slots are skipped, or piece 0 would be counted as a spare one.
        if (piece != 0) armoury.spare.Change(std::exchange(piece, 0), 1);
      }
      return request.Reply();
  }
}

const ServiceRegistration registration(op::Equipment, ServeEquipment);

}  // namespace
}  // namespace qiluan::devserver
