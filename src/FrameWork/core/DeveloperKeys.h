#pragma once

namespace qiluan {

/// Acts on the developer keys pressed in this frame: A logs the attack of every sub-level, and G sends the server's
/// test request.
void CheckDeveloperKeys();

}  // namespace qiluan
