#pragma once

namespace qiluan {

/// The endless battlefield.
void RegisterBattlefield();

}  // namespace qiluan
