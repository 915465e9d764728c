#pragma once

namespace qiluan {

/// Has combat ask the secret realm while the fight mode is `MiJing`.
void RegisterSecretRealm();

}  // namespace qiluan
