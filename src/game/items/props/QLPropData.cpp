/*
 * Reads and rewrites the player's saved item rows in one XML file, and turns quality levels into
 * names. The save is parsed anew on each call, so a caller gets its own copy, and a change lasts
 * only once SaveProp has read the file, replaced the row and written everything back.
 */
#include "game/items/props/QLPropData.h"

#include <filesystem>

#include "FrameWork/data/XMLTools.h"
#include "FrameWork/tools/FileTools.h"
#include "FrameWork/tools/PathManager.h"

namespace qiluan {
namespace {

constexpr char FileName[] = "QLPropSaveData.xml";

}  // namespace

QLPropDataManager::QLPropDataManager() : perSavePath(PathManager::mApplicationPerConfigPath() + "/" + FileName) {}

void QLPropDataManager::Init(Handle<Component> host) const {
  if (!std::filesystem::exists(perSavePath)) host->StartRoutine(FileTools::ConfigJsonData(FileName, FileName, nullptr));
}

Ref<QLPropSaveData> QLPropDataManager::GetSaveData() const {
  return std::filesystem::exists(perSavePath) ? XMLTools::XmlDeSer<QLPropSaveData>(perSavePath) : nullptr;
}

void QLPropDataManager::SaveData(const Ref<QLPropSaveData>& save) const {
  if (std::filesystem::exists(perSavePath)) XMLTools::XmlSer(save, perSavePath);
}

Ref<QLPropData> QLPropDataManager::GetSavePropByID(int id) const {
  const auto save = GetSaveData();
  if (!save) return nullptr;
  const auto row = std::ranges::find(save->DataMap, id, &QLPropData::ID);
  // The row dies with the parsed save on return, so the caller gets a copy.
  return row == save->DataMap.end() ? nullptr : MakeRef<QLPropData>(*row);
}

void QLPropDataManager::SaveProp(const QLPropData& data) const {
  const auto save = GetSaveData();
  if (!save) return;
  for (QLPropData& row : save->DataMap) {
    if (row.ID == data.ID) row = data;
  }
  SaveData(save);
}

std::string QLPingZhiLvManager::GetPingZhiName(int lv) const {
  constexpr std::array Names{"普通", "优秀", "极品", "传说", "仙品"};
  // Levels count from 1: level 5 reads index 4, while 0, 6 or a negative level gets the first
  // name.
  return Names[lv >= 1 && lv <= std::ssize(Names) ? lv - 1 : 0];
}

}  // namespace qiluan
