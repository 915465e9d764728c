#pragma once

namespace qiluan {

void RegisterHotTypes();

}  // namespace qiluan
