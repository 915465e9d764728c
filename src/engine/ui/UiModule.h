#pragma once

namespace qiluan {

/// Makes the cameras, controls and layouts known by name.
void RegisterUiTypes();

}  // namespace qiluan
