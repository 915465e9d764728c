#pragma once

namespace qiluan {

/// What the device knows of its network.
class NetWorkTools {
 public:
  /// Whether any network is reachable at all.
  static bool GetNetWorkState();
};

}  // namespace qiluan
