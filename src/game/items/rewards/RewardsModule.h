#pragma once

namespace qiluan {

void RegisterRewards();

}  // namespace qiluan
