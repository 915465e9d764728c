#include "game/items/forging/QLDuanZaoHandler.h"

#include "FrameWork/ui/RemindMsgManager.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/items/equipment/QLZhuangBeiManager.h"
#include "game/items/forging/ForgingMessages.h"
#include "game/items/forging/QLDuanZaoManager.h"
#include "game/items/props/QLPropData.h"
#include "game/items/props/QLPropManager.h"

namespace qiluan {

void QLDuanZaoHandler::OnReceive(int subCode, const Value& value) {
  if (subCode == forging::Result) R2CDuanZaoQingQiu(TextOf(value));
}

void QLDuanZaoHandler::R2CDuanZaoQingQiu(std::string_view text) {
  const auto fields = TrySplit<2>(text, ';');
  if (!fields) return LogError("R2CDuanZaoQingQiu is error");
  switch (ParseInt(fields->front())) {
    case forging::DataError:
    case forging::BadRequest:
      return Toast("数据异常...");
    case forging::MissingMaterial:
      if (const auto material = QLPropDataManager::Instance().GetData(ParseInt(fields->back()))) {
        Toast("缺少锻造材料: " + material->Name);
      }
      return;
    case forging::Forged:
      QLDuanZaoManager::Instance().OnDuanZaoServerStartMap(ParseInt(fields->back()));
      QLZhuangBeiManager::Instance().SetGetAllYongYouZBMap();
      return QLPropTwoManager::Instance().UpAllData();
    case forging::Failed:
      RemindMsgManager::Instance()->DebugLog3("锻造失败...");
      return QLPropTwoManager::Instance().UpAllData();
  }
}

}  // namespace qiluan
