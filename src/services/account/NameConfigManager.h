#pragma once

#include <string>

#include "base/Singleton.h"

namespace qiluan {

/// Draws nicknames from a packaged list.
class NameConfigManager : public Singleton<NameConfigManager> {
 public:
  std::string GetRandowName() const;

  std::string path = "Assets/FrameWork/Res/Data/TxConfig/nameTx.txt";  ///< Names separated by ";".
};

}  // namespace qiluan
