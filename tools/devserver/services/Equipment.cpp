#include "devserver/Inventory.h"
#include "devserver/Party.h"
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "game/characters/Attributes.h"
#include "game/items/ItemIds.h"
#include "game/items/ItemMessages.h"
#include "game/items/equipment/QLZhuangBeiData.h"

namespace qiluan::devserver {
namespace {

/// What one character wears.
struct Outfit {
  std::string Text() const { return fmt::format("{},{}", character, Join(slots, "/")); }

  int character = 0;
  std::vector<int> slots = std::vector<int>(EquipmentSlotCount);
  DESCRIBE(Outfit, (), character, slots)
};

/// A player's equipment. A new player wears the plainest weapon.
struct Armoury {
  void StartNew(World&) { OutfitOf(PlayerId).slots.front() = item::FirstEquipment; }

  Outfit& OutfitOf(int character) {
    const auto outfit = std::ranges::find(outfits, character, &Outfit::character);
    return outfit != outfits.end() ? *outfit : outfits.emplace_back(character);
  }

  Inventory spare;  ///< The pieces that nobody wears.
  std::vector<Outfit> outfits;
  DESCRIBE(Armoury, (), spare, outfits)
};

template <class Entry, class Describe>
std::string ListOrZero(const std::vector<Entry>& entries, Describe describe) {
  std::vector<std::string> texts;
  for (const Entry& entry : entries) texts.push_back(std::invoke(describe, entry));
  return texts.empty() ? "0" : Join(texts, ";");
}

Outfit& NamedOutfit(Request& request) {
  const auto [character] = request.Ints<1>();
  return request.User().Record<Armoury>().OutfitOf(request.User().Record<Party>().Owned(character).id);
}

void ServeEquipment(Request& request) {
  auto& armoury = request.User().Record<Armoury>();
  switch (request.subCode) {
    case equipment::AskOwned:
      return request.Reply(ListOrZero(
          armoury.spare.holdings, [](const Holding& piece) { return fmt::format("{},{}", piece.id, piece.count); }));
    case equipment::AskAllWorn:
      return request.Reply(ListOrZero(armoury.outfits, &Outfit::Text));
    case equipment::AskWorn:
      return request.Reply(NamedOutfit(request).Text());
    case equipment::TakeOffAll:
      for (int& piece : NamedOutfit(request).slots) {
        if (piece != 0) armoury.spare.Change(std::exchange(piece, 0), 1);
      }
      return request.Reply();
  }
}

const ServiceRegistration registration(op::Equipment, ServeEquipment);

}  // namespace
}  // namespace qiluan::devserver
