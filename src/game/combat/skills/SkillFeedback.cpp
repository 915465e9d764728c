/*
 * Turns the events of a cast into what is seen: coloured floating texts, hit effects and the
 * shaking of a bar. Deployers and impacts call these functions with the skill's record or the
 * fighter concerned, and everything is placed by the fighter's shown position.
 */
#include "game/combat/skills/SkillFeedback.h"

#include "FrameWork/tools/CamerTools.h"
#include "game/combat/fighters/Fighter.h"
#include "game/combat/overlay/UIFightCom.h"
#include "game/combat/stage/QLEffectManager.h"

namespace qiluan {
namespace {

// Lifts the name one unit above the caster; the other texts start at the shown position itself.
constexpr Vector3 SkillNameOffset{0, 1, 0};

}  // namespace

void ShowSkillName(const QLSkillBaseData& skill) {
  QLFightUiTxManager::Instance().ShowUiTx(ColorTools::GetColorMsg(skill.data->SkillName, ColorType::QingSe),
                                          ShownPosition(*skill.owner) + SkillNameOffset, floating::SkillName, 1);
}

void ShowHitEffect(const QLSkillBaseData& skill, const Node& fighter) {
  // No effect for the id means that nothing is shown.
  if (const Handle<Node> effect = QLEffectManager::Instance().GetEffect(skill.data->HitFixNameId)) {
    effect->SetLocalPosition(QLTransformTools::Instance().GetUIJiaoZhengPos(ShownPosition(fighter)));
  }
}

void ShowHurt(const Node& fighter) {
  const Fighter* behaviour = fighter.FindComponent<Fighter>();
  // A node without a `Fighter`, an enemy and a character without a bar are all passed over.
  if (behaviour && behaviour->IsCharacter() && behaviour->fightCom) behaviour->fightCom->PlayerState(UIFightCom::Hurt);
}

void FloatText(std::string_view text, ColorType color, const Node& fighter, int kind) {
  QLFightUiTxManager::Instance().ShowUiTx(ColorTools::GetColorMsg(text, color), ShownPosition(fighter), kind, 1);
}

void FloatNumber(std::string_view caption, int number, ColorType color, const Node& fighter, int kind) {
  // Caption and number are coloured separately and then joined, so "-" and 25 read as -25.
  QLFightUiTxManager::Instance().ShowUiTx(
      ColorTools::GetColorMsg(caption, color) + ColorTools::GetColorMsg(std::to_string(number), color),
      ShownPosition(fighter), kind, 1);
}

}  // namespace qiluan
