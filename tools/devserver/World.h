#pragma once

#include <chrono>
#include <functional>

#include "base/Random.h"
#include "devserver/Store.h"
#include "devserver/Tables.h"

namespace qiluan::devserver {

/// Gives that many bytes for a password.
using SecretSource = std::function<std::string(size_t size)>;
using Clock = std::function<std::chrono::system_clock::time_point()>;

/// What all requests share.
struct World {
  /// Seconds since 1970 on the server's clock.
  int64_t Now() const { return std::chrono::floor<std::chrono::seconds>(clock().time_since_epoch()).count(); }

  Store store;
  Tables tables;
  Random random;
  Clock clock;
  SecretSource drawSecret;
  bool asksRealName = false;  ///< Once of each user, at a password login.
};

}  // namespace qiluan::devserver
