#pragma once

namespace qiluan {

void RegisterStageTypes();

}  // namespace qiluan
