/*
 * Looks modes up by number; a null mode is never stored, so Get can dereference whatever it finds.
 */
#include "game/combat/FightModes.h"

namespace qiluan {

void FightModes::Register(QLChanChuState number, std::unique_ptr<FightMode> mode) {
  if (!mode) return Remove(number);
  modes_.insert_or_assign(number, std::move(mode));
}

FightMode& FightModes::Get(QLChanChuState number) {
  const auto mode = modes_.find(number);
  return mode == modes_.end() ? idle_ : *mode->second;
}

}  // namespace qiluan
