#pragma once

namespace qiluan {

/// The server link, its heartbeat and its wire records.
void RegisterNet();

}  // namespace qiluan
