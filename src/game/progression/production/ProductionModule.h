#pragma once

namespace qiluan {

void RegisterProduction();

}  // namespace qiluan
