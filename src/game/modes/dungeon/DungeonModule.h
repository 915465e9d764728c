#pragma once

namespace qiluan {

/// Has combat ask the dungeon while the fight mode is `TaiGu`.
void RegisterDungeon();

}  // namespace qiluan
