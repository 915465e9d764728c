#pragma once

namespace qiluan {

void RegisterCombat();

}  // namespace qiluan
