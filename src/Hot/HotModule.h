#pragma once

namespace qiluan {

/// The hot update: its screen, the patches and the first start after an install.
void RegisterHot();

}  // namespace qiluan
