#pragma once

#include <map>
#include <string>

#include "base/Singleton.h"

namespace qiluan {

class TextAsset;

/// Keeps text assets by their path until shutdown.
class TxconfigManager : public Singleton<TxconfigManager> {
 public:
  /// Empty when there is no such asset.
  Handle<TextAsset> FindAsset(const std::string& path);
  /// Gives every asset back.
  void Dispose();

 private:
  std::map<std::string, Handle<TextAsset>> txDic;
};

}  // namespace qiluan
