#pragma once

#include "base/Object.h"
#include "base/Singleton.h"

namespace qiluan {

/// The character that the detail (XiangQing) window shows. The window's tabs read their character from the managers
/// of their own data instead; this one is kept for the script.
class QLHuoBanXiangQingManager : public Singleton<QLHuoBanXiangQingManager> {
 public:
  void SetCurSelectId(int idHB) { curSelectId = idHB; }

  int curSelectId = 0;
  DESCRIBE(QLHuoBanXiangQingManager, (), curSelectId)
};

}  // namespace qiluan
