/*
 * Splits the packaged name list and draws one entry at random.
 */
#include "services/account/NameConfigManager.h"

#include "FrameWork/data/TxconfigManager.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "engine/assets/TextAsset.h"

namespace qiluan {

std::string NameConfigManager::GetRandowName() const {
  const auto list = TxconfigManager::Instance().FindAsset(path);
  auto names = Split(list ? Trim(list->bytes) : "", ';');
  // Doubled or trailing separators leave empty entries: "Ann;;Bob;" has to yield two names. A
  // missing asset ends up empty as well and gets the fixed fallback.
  std::erase(names, "");
  if (names.empty()) return "错误的昵称";
  const std::string name(names[RandomRange(0, static_cast<int>(names.size()))]);
  LogInfo("Name:{}", name);
  return name;
}

}  // namespace qiluan
