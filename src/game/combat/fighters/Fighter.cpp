/*
 * Runs the life both sides share: a bar is taken and labelled, skills are equipped, and the state
 * machine starts. From then on each update copies the live record into the gauges. Casting is a
 * routine that steps skillCount through skillObjMap, so both fields are shared state across its
 * waits. ClearAll takes the fighter off the field again.
 */
#include "game/combat/fighters/Fighter.h"

#include <utility>

#include "base/Log.h"
#include "engine/ui/Text.h"
#include "game/combat/overlay/UIFightCom.h"
#include "game/combat/skills/QLSkillDataManager.h"
#include "game/combat/skills/QLSkillObjManager.h"
#include "game/combat/skills/SkillDeployerPar.h"
#include "game/combat/states/FSMBase.h"

namespace qiluan {
namespace {

constexpr double SkillInterval = 0.1;
constexpr double RealmLabelSeconds = 3.6;

SkillDeployerPar& DeployerOf(const Handle<Node>& skill) { return *skill->GetComponent<SkillDeployerPar>(); }

float Fill(int value, int maximum) {
  // A maximum of 0 gives an empty gauge instead of a division by zero. The casts keep the
  // fraction: 30 of 120 gives 0.25, where whole numbers would give 0.
  return maximum == 0 ? 0 : static_cast<float>(value) / static_cast<float>(maximum);
}

}  // namespace

bool Fighter::TakeBar(Handle<Node> parent, Vector3 parking) {
  uiTF = std::move(parent);
  if (uiTF) uiObj = QLFigthUiManager::Instance().GetObj(uiTF);
  if (!uiObj) return false;
  uiObj->SetLocalPosition(parking);
  uiObj->SetActive(true);
  fightCom = uiObj->GetComponent<UIFightCom>();
  // The node stays in uiObj even without the component, so DisposeUi can still recycle it.
  if (!fightCom) return false;
  StartRoutine(HaideUIJingJie(false));
  return true;
}

void Fighter::LabelBar(std::string name, std::string realm, Vector3 scale) {
  // Uses fightCom unchecked, so call this only after TakeBar has returned true.
  fightCom->nameTx->text = std::move(name);
  fightCom->SetJingJieUiActive(true);
  fightCom->jingJieTx->text = std::move(realm);
  fightCom->scalRectTs->localScale = scale;
}

Routine Fighter::HaideUIJingJie(bool isSet) {
  co_await Seconds(RealmLabelSeconds);
  // Checked again after the wait, because DisposeAllData may have cleared the handle meanwhile.
  if (fightCom) fightCom->SetJingJieUiActive(isSet);
}

void Fighter::JoinFight(const std::vector<int>& skillIds) {
  skillObjMap.clear();
  for (const int skillId : skillIds) AddSkill(skillId);
  // Comes after the skills are equipped, as the distance is computed from them.
  GetNode().GetComponent<FSMBase>()->Init(GetMinFightDistance());
}

void Fighter::AddSkill(int skillId) {
  const auto row = QLSkillDataManager::Instance().GetConfig(skillId);
  if (!row) {
    // An unknown skill is skipped on both sides, but logged only for an enemy.
    if (!IsCharacter()) LogError("skillMap[i]:{}", skillId);
    return;
  }
  const Handle<Node> skill = QLSkillObjManager::Instance().GetSkillPrefab(row, &GetNode());
  if (!skill) return;
  DeployerOf(skill).Init(MakeRef<QLSkillBaseData>(row, &GetNode(), OpposingTag()), IsCharacter());
  skillObjMap.push_back(skill);
}

float Fighter::GetMinFightDistance() const {
  if (skillObjMap.empty()) return 0;
  const auto reach = [](const Handle<Node>& skill) { return DeployerOf(skill).skillData->data->AttackDistance; };
  // The projection picks the skill with the least reach, and the outer call turns it back into a
  // distance: reaches of 3, 1 and 4 give 1.
  return reach(std::ranges::min(skillObjMap, {}, reach));
}

void Fighter::PlaySkill() {
  if (skillObjMap.empty()) return LogError("skillObjMap is null");
  skillCount = 0;
  ShowSkill();
}

void Fighter::ShowSkill() { StartRoutine(StarPlay()); }

Routine Fighter::StarPlay() {
  do {
    co_await Seconds(SkillInterval);
    // The index is tested after the wait, since the list may have been emptied during it. With
    // three skills the tries come about 0.1 seconds apart and skillCount ends at 3. A skill that
    // costs more than the fighter has is passed over, not waited for.
    if (HasIndex(skillObjMap, skillCount)) {
      SkillDeployerPar& deployer = DeployerOf(skillObjMap[skillCount]);
      if (atr->LingLiValue >= deployer.skillData->data->LingLiSPValue) deployer.DeployerSkill();
    }
  } while (HasIndex(skillObjMap, ++skillCount));
}

void Fighter::Update() {
  if (!atr || !fightCom) return;
  // Caps the record itself, not just the display: 130 of 100 becomes 100 before the gauge is
  // filled.
  atr->ShengMingValue = std::min(atr->ShengMingValue, atr->ShengMingMaxValue);
  fightCom->SetXueTiao(Fill(atr->ShengMingValue, atr->ShengMingMaxValue));
  fightCom->SetLingLiTiao(Fill(atr->LingLiValue, atr->LingLiMaxValue));
}

void Fighter::DisposeSkill() {
  // The list is emptied before the first skill is recycled, so the loop runs over its own copy.
  for (const Handle<Node>& skill : std::exchange(skillObjMap, {})) QLSkillObjManager::Instance().RecycleSkill(skill);
}

void Fighter::DisposeUi() {
  if (fightCom) fightCom->Dispose();
  if (uiObj) QLFigthUiManager::Instance().RecycleObj(std::exchange(uiObj, nullptr));
}

void Fighter::DisposeAllData() {
  atr = nullptr;
  uiTF = uiObj = nullptr;
  fightCom = nullptr;
  skillObjMap.clear();
}

void Fighter::ClearAll() {
  // Skills and bar go back first, because DisposePrefab forgets their handles without recycling
  // them.
  DisposeSkill();
  DisposeUi();
  DisposePrefab();
}

Vector3 ShownPosition(const Node& fighter) {
  const Fighter* behaviour = fighter.FindComponent<Fighter>();
  const bool hasFigure = behaviour && behaviour->fightCom;
  return fighter.LocalPosition() + (hasFigure ? behaviour->fightCom->FigureOffset() : Vector3(0));
}

}  // namespace qiluan
