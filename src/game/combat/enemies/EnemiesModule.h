#pragma once

namespace qiluan {

void RegisterEnemies();

}  // namespace qiluan
