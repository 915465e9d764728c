#pragma once

#include "engine/ui/Text.h"
#include "game/combat/fighters/Fighter.h"
#include "game/combat/overlay/QLFightUiTxManager.h"
#include "game/combat/skills/Deployers.h"
#include "support/ClientTest.h"

namespace qiluan {

/// A fighter that stands still, and casts only when a test says so.
struct Dummy : Fighter {
  bool IsCharacter() const override { return GetNode().Tag() == PlayerTag; }
  void DisposePrefab() override {}
};

/// A fixture with an empty field on which to set up dummies and their skills.
class SkillTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    textLayer_ = Node::Create("texts", Root().ui3Tf);
    QLFightUiTxManager::Instance().SetUiTf(textLayer_);
  }

  /// With 1000 life, 100 spirit, attacks of 300 and 200 and defences of 50 and 20; it never misses or crits.
  static Handle<Fighter> Spawn(std::string_view tag, Vector3 position = {}) {
    const Handle<Node> node = Node::Create("dummy", Root().gameObjRoot);
    node->SetTag(std::string(tag));
    node->SetLocalPosition(position);
    const Handle<Fighter> fighter = node->AddComponent<Dummy>();
    fighter->atr = MakeRef<CombatValues>(CombatValues{
        .ShengMingValue = 1000,
        .ShengMingMaxValue = 1000,
        .LingLiValue = 100,
        .LingLiMaxValue = 100,
        .JiChuWuLiGongJiValue = 300,
        .JiChuFaShuGongJiValue = 200,
        .JiChuWuLiFangYuValue = 50,
        .JiChuFaShuFangYuValue = 20,
    });
    return fighter;
  }

  /// A physical skill for one target within 5 units, without a cooldown.
  static QLSkillData Row(std::vector<std::string> impacts, std::string values = "0") {
    return {.SkillName = "招",
            .SkillIsWuLi = true,
            .SkillXuanQuClassName = "CircleAttackSelector",
            .SkillImpactTeXingMap = std::move(values),
            .LengQueJianGe = 0.5f,
            .AttackDistance = 5,
            .ImpactClassList = std::move(impacts)};
  }

  template <class Deployer = JuLingZhangSkillDeployer>
  static Handle<SkillDeployerPar> Teach(const Handle<Fighter>& fighter, QLSkillData row) {
    const Handle<Node> owner = &fighter->GetNode();
    const auto deployer = Node::Create("skill", owner)->AddComponent<Deployer>();
    deployer->Init(MakeRef<QLSkillBaseData>(MakeRef<QLSkillData>(std::move(row)), owner, fighter->OpposingTag()),
                   fighter->IsCharacter());
    return deployer;
  }

  /// The texts that float over the field, with their colour tags.
  std::vector<std::string> Floating() const {
    std::vector<std::string> texts;
    for (const Handle<Text>& label : textLayer_->GetComponentsInChildren<Text>()) texts.push_back(label->text);
    return texts;
  }

 private:
  Handle<Node> textLayer_;
};

}  // namespace qiluan
