#pragma once

namespace qiluan {

/// The fighters' bars, the floating combat text and the drop icons.
void RegisterOverlay();

}  // namespace qiluan
