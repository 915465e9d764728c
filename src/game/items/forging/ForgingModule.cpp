#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "game/items/forging/UiDuanZaoCaiLiaoItem.h"

namespace qiluan {

void RegisterForging() {
  RegisterTypes<UiDuanZaoCaiLiaoItem>();
  FeatureRegistry::Instance().Add("forging");
}

}  // namespace qiluan
