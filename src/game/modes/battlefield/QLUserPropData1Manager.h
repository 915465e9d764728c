#pragma once

#include "base/Singleton.h"

namespace qiluan {

/// Grants the battlefield's spirit stones (LingShi) and cores (LingHe) at once, and reports them in batches.
class QLUserPropData1Manager : public Singleton<QLUserPropData1Manager> {
 public:
  // Each grants `beiLv` times what a kill yields on this floor.
  void AddLingShi(float beiLv);
  void AddLingHe(float beiLv);
  /// Reports both pools as they stand, so that a clean quit keeps what was granted since the last report.
  void ReportPending();
  /// What the pool of `id`, a stone or a core, holds; 0 for any other item.
  int Pending(int id) const;

  // Granted, and not yet reported.
  int LingHePoolCount = 0;
  int LingShiPoolCount = 0;
};

}  // namespace qiluan
