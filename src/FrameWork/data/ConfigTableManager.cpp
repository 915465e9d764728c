/*
 * Keeps configuration tables by asset path, reading them through a function that the header's
 * templates supply for each class.
 */
#include "FrameWork/data/ConfigTableManager.h"

#include "base/Containers.h"
#include "base/Log.h"

namespace qiluan {

std::string TablePath(std::string_view className) {
  return fmt::format("Assets/FrameWork/Res/Data/GameDataBinaryConfig/{}.bytes", className);
}

Ref<ExcelBase> ConfigTableManager::Find(const std::string& path, Reader read) {
  const auto kept = ValueOr(mAllExcelData, path);
  // Load finds nothing kept on this way in, so its message about repeated loading comes from
  // direct calls.
  return kept ? kept : Load(path, read);
}

Ref<ExcelBase> ConfigTableManager::Load(const std::string& path, Reader read) {
  if (path.empty()) {
    LogInfo("空路径");
    return nullptr;
  }
  if (const auto kept = ValueOr(mAllExcelData, path)) {
    LogInfo("重复加载了数据,路径为:{}", path);
    return kept;
  }
  const auto table = ReadOrComplain(path, read);
  if (!table) return nullptr;
  table->Init();
  // Stored last, so a table whose Init throws is not kept, and a failed read is tried again at the
  // next request.
  return mAllExcelData[path] = table;
}

Ref<ExcelBase> ConfigTableManager::ReadOrComplain(const std::string& path, Reader read) {
  auto table = read(path);
  if (!table) LogError("加载数据失败,请检查路径:{}", path);
  return table;
}

}  // namespace qiluan
