#pragma once

#include "base/Describe.h"
#include "base/Singleton.h"
#include "game/economy/adverts/AdvertMessages.h"

namespace qiluan {

/// The rewarded adverts (Ads): the features that need one say for what, and the server decides whether it may be
/// watched.
class QLAdsManager : public Singleton<QLAdsManager> {
 public:
  /// Asks the server whether an advert of the purpose `videlTypeID` may be watched now.
  void SendServerOnPlayClick() const;

  int videlTypeID = adverts::Plain;  ///< The purpose of the next advert.
  DESCRIBE(QLAdsManager, (), videlTypeID)
};

}  // namespace qiluan
