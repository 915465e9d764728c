/*
 * Makes the skill classes known to the rest of the game. `RegisterSkills` first registers the
 * types, and with them the pool's disposal after a fight, then adds the feature with its script
 * binding and its own disposal at the end of the game.
 */
#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "game/combat/QLFightCreateObjManager.h"
#include "game/combat/skills/Deployers.h"
#include "game/combat/skills/QLSkillDataManager.h"
#include "game/combat/skills/QLSkillObjManager.h"
#include "game/combat/skills/Selectors.h"
#include "game/combat/skills/SkillConfigData.h"
#include "game/combat/skills/impacts/DamageImpacts.h"
#include "game/combat/skills/impacts/GaugeImpacts.h"
#include "game/combat/skills/impacts/RaiseImpacts.h"

namespace qiluan {
namespace {

/// The pools of this folder, emptied when a fight ends.
void RegisterSkillPools() {
  QLFightCreateObjManager::Instance().AddPoolDisposal(pool_rank::SkillObjects,
                                                      [] { QLSkillObjManager::Instance().Dispose(); });
}

void RegisterSkillTypes() {
  RegisterTypes<QLSkillDataConfig, SkillConfigData>();
  RegisterTypes<JuLingZhangSkillDeployer, QiluanZhangSkillDeployer, ShengMingShuSkillDeployer>();
  // Rows name selectors and impacts as text, and `SkillDeployerPar` creates them by that name. A
  // new class therefore needs its entry here, or the lookup fails and the skill goes without it.
  RegisterTypes<CircleAttackSelector, SectorAttackSelector>();
  // These classes share names with values of `SkillImpactType`; that enum is scoped, so the two
  // don't collide.
  RegisterTypes<SKImpactAddWuLiGongJiFanBei, SKImpactAddFaShuGongJiFanBei, DamageHpOneImpact>();
  RegisterTypes<SKImpactAddShengMingShangXian, SKImpactAddWuLiValue, SKImpactAddFaShuValue, SKImpactAddWuLiFangYu,
                SKImpactAddFaShuFangYu, SKImpactAddWuLiFangYuForTime, SKImpactAddFaShuFangYuForTime>();
  RegisterTypes<ExpendSelfSPImpact, SKImpactAddXueLiangForOtherPlayer, SkImpactAddLingLi>();
  RegisterSkillPools();
}

void BindSkills(ScriptApi& api) { SCRIPT_CLASS(api, QLSkillDataManager, GetConfig); }

}  // namespace

void RegisterSkills() {
  RegisterSkillTypes();
  // The pool may have been emptied after a fight already; a second `Dispose` then finds an empty
  // list and does nothing.
  FeatureRegistry::Instance().Add("skills").Bind(BindSkills).AtGameDisposal(1, [] {
    QLSkillObjManager::Instance().Dispose();
  });
}

}  // namespace qiluan
