/*
 * Runs a cast from selection to cooldown. `Init` takes the fighter's record and builds the
 * selector and the impacts from the class names in its row; a derived class then calls
 * `CalculateTargets`, if it needs targets, and `ImpactTargets`. Targets and the remaining cooldown
 * lie in the shared record, where the impacts find them.
 */
#include "game/combat/skills/SkillDeployerPar.h"

#include "base/CreateObject.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "game/combat/fighters/Fighter.h"

namespace qiluan {
namespace {

/// A new object of the named class, or null after one of the two complaints.
template <class Interface>
std::unique_ptr<Interface> CreateByName(std::string_view className, std::string_view noClass,
                                        std::string_view wrongClass) {
  const Type* type = FindType(className);
  auto object = CreateObject<Interface>(type);
  // Both failures end in a null object; whether the type was found tells which complaint fits.
  if (!object) LogError("{}{}", type ? wrongClass : noClass, className);
  return object;
}

}  // namespace

void SkillDeployerPar::Init(Ref<QLSkillBaseData> data, bool isCharacter) {
  StopAllRoutines();  // None may outlive the impact that started it.
  impactList.clear();
  // The record has to be in place before `CreateSkill`, which reads the class names from it.
  skillData = std::move(data);
  isPlayer = isCharacter;
  CreateSkill();
}

void SkillDeployerPar::CreateSelect() {
  attackSelect = CreateByName<IAttackSelectPar>(
      skillData->data->SkillXuanQuClassName,
      "选区反射对象type为null,反射对象命名:", "选区反射对象attackSelect为null,反射对象命名:");
}

void SkillDeployerPar::CreateImpact() {
  for (const std::string& className : skillData->data->ImpactClassList) {
    auto impact = CreateByName<IImpactEffectPar>(
        className, "选区反射对象typeImpact为null,射对象命名:", "选区反射对象impactEffect为null,射对象命名:");
    // Impacts made before the bad name stay and will run.
    if (!impact) return;
    impactList.push_back(std::move(impact));
  }
}

void SkillDeployerPar::CreateSkill() {
  CreateSelect();
  CreateImpact();
}

void SkillDeployerPar::CalculateTargets() {
  // Copies the selector's list, which its next selection overwrites. Without a selector the
  // targets stay as they were.
  if (attackSelect) skillData->attackTargetTFList = attackSelect->SelectTarget(*this, GetNode());
}

void SkillDeployerPar::ImpactTargets() {
  // Set before the impacts run, so the skill already counts as cooling down while they work.
  skillData->data->LengQueShengYuTime = skillData->data->LengQueTime;
  for (const auto& impact : impactList) impact->ExecuteEffect(*this, *this);
  StartRoutine(RunCountDown());
}

Routine SkillDeployerPar::RunCountDown() {
  // The routine keeps its own reference to the row and so counts down the one it started with.
  const Ref<QLSkillData> row = skillData->data;
  // Waits at least one step, even for a cooldown of 0. A cooldown of 1 in steps of 0.4 goes to
  // 0.6, 0.2 and -0.2, so it ends after 1.2 seconds, and the last line lifts it to 0.
  do {
    co_await Seconds(row->LengQueJianGe);
    row->LengQueShengYuTime -= row->LengQueJianGe;
  } while (row->LengQueShengYuTime > 0);
  row->LengQueShengYuTime = 0;
}

void SkillDeployerPar::ReSetData() {
  skillData->attackTargetTFList.clear();
  // Without tags the selectors find nobody until `Init` brings another record.
  skillData->attackTagStrList.clear();
}

std::vector<Handle<Node>> SkillDeployerPar::GetAllPlayer() const {
  return Engine::Current().GetScene().FindWithTag(PlayerTag);
}

std::vector<Handle<Node>> SkillDeployerPar::GetAllEnemey() const {
  return Engine::Current().GetScene().FindWithTag(EnemyTag);
}

}  // namespace qiluan
