/*
 * Exchanges furnace changes with the server and keeps the lit furnace's id. A selection is only
 * sent from here; `mainDLId` stays as it is until a reply sets it.
 */
#include "game/progression/alchemy/QLLianDanLuManager.h"

#include "FrameWork/ui/UIManagerTools.h"
#include "game/progression/alchemy/AlchemyMessages.h"
#include "services/account/UserRequests.h"

namespace qiluan {

void QLLianDanLuManager::Init() const { SendUserId(op::Alchemy, alchemy::AskFurnaces); }

void QLLianDanLuManager::ServerQieHuanLianDanLu(int id) {
  // The id is stored before the event, so that listeners already read the new furnace.
  mainDLId = id;
  OnLianDanLuQieHuan.Raise();
}

void QLLianDanLuManager::SendDanLuChange() const {
  if (selectId != 0 && selectId != mainDLId) SendUserFields(op::Alchemy, alchemy::Light, selectId);
}

void QLLianDanLuManager::UpdateMainPanel() const {
  UIManagerTools::Instance().CloseUIQLLianDanMainPanel();
  UIManagerTools::Instance().OpenUIQLLianDanMainPanel();
}

std::vector<Ref<QLLianDanLuData>> QLLianDanLuManager::GetAllLianDanLu() const {
  std::vector<Ref<QLLianDanLuData>> furnaces;
  // Each entry is a copy of its table row.
  for (const auto& row : QLLianDanLuDataManager::Instance().Rows()) furnaces.push_back(MakeRef<QLLianDanLuData>(row));
  return furnaces;
}

}  // namespace qiluan
