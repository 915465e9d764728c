#pragma once

#include "base/Containers.h"
#include "base/Singleton.h"

namespace qiluan {

/// The levels of the soul seals (HongYin) that immortal partners bear, which pick their default skills.
class QLHongYinManager : public Singleton<QLHongYinManager> {
 public:
  /// Asks the server for the seals.
  void Init() const;
  /// 0 for a partner without a seal.
  int GetHuoBanHongYinLv(int huoBanId) const { return ValueOr(allHuoBanMap, huoBanId); }

  OrderedMap<int, int> allHuoBanMap;  ///< Seal level by partner.
  bool hasServerData = false;
};

}  // namespace qiluan
