/*
 * Converts single records to and from NRBF bytes, with the header's templates supplying the type
 * and casting the result.
 */
#include "FrameWork/data/BinaryTools.h"

#include "FrameWork/res/ResourceManager.h"
#include "FrameWork/tools/Logged.h"
#include "engine/assets/TextAsset.h"
#include "platform/Files.h"
#include "platform/Nrbf.h"

namespace qiluan {

void BinaryTools::Write(View record, const std::filesystem::path& path) {
  if (!path.string().ends_with(".bytes"))
    return LogError("结尾不是.bytes无法序列化,二进制序列化路径:{}", path.string());
  // The record is converted before WriteFile is entered, so a failed conversion leaves an existing
  // file as it was.
  Logged(path, [&] { WriteFile(path, WriteNrbf(record)); });
}

Value BinaryTools::Read(const Type& type, const Handle<TextAsset>& asset, bool dispose) {
  if (!asset) {
    LogError("空TextAsset数据");
    return {};
  }
  // The asset is given back first, so that a malformed one doesn't stay referenced.
  const std::string name = asset->name;
  // A copy, because the release below may unload the asset while its bytes are still to be parsed.
  const std::string bytes = asset->bytes;
  if (dispose) ResourceManager::Instance().ReleaseResource(asset, true);
  return Logged(name, [&] { return ReadNrbfRecord(bytes, type); });
}

Value BinaryTools::Read(const Type& type, const std::string& assetPath, bool dispose) {
  // Without `dispose`, nothing here gives the loaded asset back.
  const auto asset = ResourceManager::Instance().LoadResource<TextAsset>(assetPath);
  return asset ? Read(type, asset, dispose) : Value();
}

Value BinaryTools::ReadFromFile(const Type& type, const std::filesystem::path& filePath) {
  return Logged(filePath, [&] { return ReadNrbfRecord(ReadFile(filePath), type); });
}

}  // namespace qiluan
