/*
 * Makes equipment from materials: the recipe is read from the piece's table row, paid from the
 * inventory, and the result goes to the spare pieces of the armoury, ready to be worn.
 */
#include "base/Numbers.h"
#include "devserver/Armoury.h"
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "game/items/forging/ForgingMessages.h"

namespace qiluan::devserver {
namespace {

/// A piece is made once every material of its recipe is held, and always then; they are spent.
void Forge(Request& request) {
  const auto [piece] = request.Ints<1>();
  const auto& pieces = request.world.tables.Get<QLZhuangBeiDataConfig>().DataMap;
  const auto row = std::ranges::find(pieces, piece, &QLZhuangBeiData::ZhuangBeiId);
  if (row == pieces.end()) return request.Reply(JoinFields(forging_result::DataError, piece));
  auto& materials = request.User().Record<Inventory>();
  const auto recipe = ParseIntPairs(row->HeChengStr, '/');
  // The whole recipe is checked before anything is spent, so a refusal costs nothing; it names the
  // first material that falls short.
  for (const auto& [material, count] : recipe) {
    if (materials.Count(material) < count) return request.Reply(JoinFields(forging_result::MissingMaterial, material));
  }
  for (const auto& [material, count] : recipe) materials.Change(material, -count);
  request.User().Record<Armoury>().spare.Change(piece, 1);
  request.Reply(JoinFields(forging_result::Forged, piece));
}

// Expeditions register for the same operation, so this handler is bound to its one sub-code.
const ServiceRegistration registration(op::Forging, Forge, {forging::Forge, forging::Forge});

}  // namespace
}  // namespace qiluan::devserver
