#pragma once

namespace qiluan {

/// The store login, the real-name check, SMS codes and the object storage.
void RegisterOutsideServices();

}  // namespace qiluan
