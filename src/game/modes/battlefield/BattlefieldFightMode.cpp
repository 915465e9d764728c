/*
 * Answers combat's questions for the battlefield by passing deaths, slots and the target on to the
 * battlefield's manager, and adds the loot of a kill. For each of the two currencies the loot
 * takes an icon, puts it where the enemy is seen, floats a yellow text and then grants the amount.
 */
#include "game/modes/battlefield/BattlefieldFightMode.h"

#include "FrameWork/tools/CamerTools.h"
#include "FrameWork/ui/ColorTools.h"
#include "engine/Engine.h"
#include "game/combat/fighters/Fighter.h"
#include "game/combat/overlay/QLFightUiTxManager.h"
#include "game/combat/overlay/QLPropUIManager.h"
#include "game/combat/states/FSMBase.h"
#include "game/items/ItemIds.h"
#include "game/modes/battlefield/QLMoLingZhanChangManager.h"
#include "game/modes/battlefield/QLUserPropData1Manager.h"
#include "game/progression/production/QLMoLingLvDaoJuDataManager.h"

namespace qiluan {
namespace {

QLMoLingZhanChangManager& Field() { return QLMoLingZhanChangManager::Instance(); }

void ShowGain(std::string_view name, int count, Vector3 position) {
  const std::string text = ColorTools::GetColorMsg(fmt::format("{}:+{}", name, count), ColorType::HuangSe);
  QLFightUiTxManager::Instance().ShowUiTx(text, position, floating::Drop, 1);
}

// Without an icon the whole drop is skipped, the grant included, so a kill then yields no stones.
void DropStones(Vector3 position) {
  const Handle<Node> icon = QLPropUIManager::Instance().GetObj(item::SpiritStone, nullptr);
  if (!icon) return;
  // The scatter is added after the conversion to screen coordinates, so it is in screen units and
  // doesn't depend on where the enemy stood.
  const Vector3 scatter{RandomRange(100.0f, 120.0f), RandomRange(-60.0f, 80.0f), 0};
  icon->SetLocalPosition(CamerTools::GetWorldToScreenPos(position) + scatter);
  icon->SetActive(true);
  // The text shows the yield of one kill, the same number that AddLingShi grants for a factor of
  // 1. A change to that factor has to change the text too.
  if (const auto production = QLMoLingLvDaoJuDataManager::Instance().GetMianData()) {
    ShowGain("灵石", production->LingShiTimeCount, position + Vector3(0.5f, 1, 0));
  }
  QLUserPropData1Manager::Instance().AddLingShi(1);
}

// Works as DropStones does, but the icon lands right on the enemy, with no scatter, and the text
// isn't shifted, which keeps the two gains apart.
void DropCores(Vector3 position) {
  const Handle<Node> icon = QLPropUIManager::Instance().GetObj(item::SpiritCore, nullptr);
  if (!icon) return;
  CamerTools::WorldToScreen(position, icon);
  icon->SetActive(true);
  if (const auto production = QLMoLingLvDaoJuDataManager::Instance().GetMianData()) {
    ShowGain("灵核", production->LingHeTimeCount, position);
  }
  QLUserPropData1Manager::Instance().AddLingHe(1);
}

}  // namespace

void BattlefieldFightMode::OnPlayerDead(Handle<Node> obj) { Field().OnPlayerDead(std::move(obj)); }

void BattlefieldFightMode::OnEnemyDead(Handle<Node> obj) { Field().OnEnemyDead(std::move(obj)); }

Vector3 BattlefieldFightMode::GetIdlePos(int id) { return Field().GetPosById(id); }

Handle<Node> BattlefieldFightMode::GetTFTarget() const { return Field().GetPlayerOne(); }

void BattlefieldFightMode::DropLoot(const FSMEnemyBase& enemy) {
  DropStones(ShownPosition(enemy.GetNode()));
  DropCores(ShownPosition(enemy.GetNode()));
}

}  // namespace qiluan
