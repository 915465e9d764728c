/*
 * Gives combat's registry ownership of the dungeon's fight mode, under `TaiGu`.
 */
#include "game/combat/FightModes.h"
#include "game/modes/dungeon/DungeonFightMode.h"

namespace qiluan {

void RegisterDungeon() { FightModes::Instance().Register(QLChanChuState::TaiGu, std::make_unique<DungeonFightMode>()); }

}  // namespace qiluan
