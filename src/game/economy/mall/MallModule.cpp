#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "game/economy/mall/MallMessages.h"
#include "game/economy/mall/QLShangChengHandler.h"
#include "game/economy/mall/QLShangChengManager.h"
#include "net/ReplyHandlers.h"

namespace qiluan {
namespace {

void BindMall(ScriptApi& api) {
  api.Names(mall::Names);
  api.Names(mall_result::Names);
  api.Names(spirits::Names);
  SCRIPT_CLASS(api, QLShangChengDataManager, GetData);
  SCRIPT_CLASS(api, QLShangChengManager, SetLv, GetMaxGouMaiNowCount, GetBiLi, GetAllMap, OnItemClick,
               GetShangChengPropCount, GetYongYouCount, GetShowGMCount, GetShowWuCount, SendGouMaiMsg,
               DuiHuanSuiJiHuoBanBaoXiang, DuiHuanZhiDingHuoBanBaoXiang, UpAllData);
}

}  // namespace

void RegisterMall() {
  RegisterTypes<QLShangChengDataConfig>();
  // The spirits' answers come through the mall's handler too.
  ReplyHandlers::Instance().Add<QLShangChengHandler>(op::Mall);
  FeatureRegistry::Instance().Add("mall").Bind(BindMall).AtGameStart(
      21, [](Handle<Component>) { QLShangChengManager::Instance().Init(); });
}

}  // namespace qiluan
