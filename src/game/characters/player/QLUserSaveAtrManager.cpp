/*
 * Keeps the player's attributes in one XML file under the per-config path. The file's existence
 * gates both directions: until the copy that Init starts has produced it, Save only logs and
 * GetData returns none.
 */
#include "game/characters/player/QLUserSaveAtrManager.h"

#include <filesystem>

#include "FrameWork/data/XMLTools.h"
#include "FrameWork/tools/FileTools.h"
#include "FrameWork/tools/PathManager.h"
#include "base/Error.h"

namespace qiluan {
namespace {

constexpr char FileName[] = "QLUserSaveData.xml";

}  // namespace

QLUserSaveAtrManager::QLUserSaveAtrManager() : pathXML(PathManager::mApplicationPerConfigPath() + "/" + FileName) {}

void QLUserSaveAtrManager::Init(Handle<Component> host) {
  if (!std::filesystem::exists(pathXML)) host->StartRoutine(FileTools::ConfigJsonData(FileName, FileName, nullptr));
}

void QLUserSaveAtrManager::Save(Ref<QLUserSelfAtr> userSave) const {
  if (!std::filesystem::exists(pathXML)) return LogInfo("还未生成该配置文件下次重启后检查是否有该文件:{}", pathXML);
  // The record is wrapped because the file's root is the QLUserSaveData that GetData unwraps
  // again.
  const auto save = MakeRef<QLUserSaveData>();
  save->SelfAtr = std::move(userSave);
  XMLTools::XmlSer(save, pathXML);
}

Ref<QLUserSelfAtr> QLUserSaveAtrManager::GetData() const {
  Ref<QLUserSelfAtr> saved;
  if (std::filesystem::exists(pathXML)) {
    // The assignment comes last, so a read that fails partway leaves `saved` null.
    Guarded("Reading the saved attributes", [&] { saved = XMLTools::XmlDeSer<QLUserSaveData>(pathXML)->SelfAtr; });
  }
  return saved;
}

}  // namespace qiluan
