#pragma once

namespace qiluan {

void RegisterEnemyTypes();

}  // namespace qiluan
