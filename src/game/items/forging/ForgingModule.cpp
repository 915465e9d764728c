#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "game/items/forging/ForgingMessages.h"
#include "game/items/forging/QLDuanZaoHandler.h"
#include "net/ReplyHandlers.h"

namespace qiluan {
namespace {

void BindForging(ScriptApi& api) { api.Names(forging::Names, expedition_start::Names, expedition_claim::Names); }

}  // namespace

void RegisterForging() {
  ReplyHandlers::Instance().Add<QLDuanZaoHandler>(op::Forging);
  FeatureRegistry::Instance().Add("forging").Bind(BindForging);
}

}  // namespace qiluan
