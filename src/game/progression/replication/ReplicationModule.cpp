/*
 * Registers the state type at once and leaves two callbacks with the feature registry: one exposes
 * both classes to scripts, the other hands the manager its owner component at game start.
 */
#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "game/progression/replication/QLSkillChanChuManager.h"
#include "game/progression/replication/QLSkillChanChuSouSuo.h"

namespace qiluan {
namespace {

void BindReplication(ScriptApi& api) {
  SCRIPT_CLASS(api, QLSkillChanChuManager, SetSkillId, CheckStr, GetHeChengMap, StarJiShi, ServerSetSuosouYes);
  SCRIPT_CLASS(api, QLSkillChanChuSouSuo, SetState);
}

}  // namespace

void RegisterReplication() {
  RegisterTypes<QLSkillChanChuSouSuo>();
  FeatureRegistry::Instance().Add("replication").Bind(BindReplication).AtGameStart(27, [](Handle<Component> owner) {
    QLSkillChanChuManager::Instance().Init(std::move(owner));
  });
}

}  // namespace qiluan
