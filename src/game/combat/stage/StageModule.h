#pragma once

namespace qiluan {

/// The fight's pools, effects, camera and sound.
void RegisterStage();

}  // namespace qiluan
