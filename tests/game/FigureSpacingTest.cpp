/*
 * Measures on the screen whether fighters' bars, and the texts that rise between them, keep clear
 * of each other. The fixture puts a FigureSpacing on a layer and hangs the bars under that layer,
 * which is how the spacing finds them. Run gives it time to move the figures, after which the
 * tests compare rectangles part by part. Fighters are placed in world units, but the checks use
 * the rectangles as drawn.
 */
#include "engine/ui/Screen.h"
#include "game/characters/partners/QLHuoBanData.h"
#include "game/combat/overlay/FigureSpacing.h"
#include "game/combat/overlay/QLFightUiTxManager.h"
#include "game/combat/overlay/UIFightCom.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

// Edges that merely touch do not count: spans 0 to 10 and 10 to 20 are apart, because the
// comparisons are strict.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Bars over fighters of the world, under a layer that spaces them as the battlefield's does.
class FigureSpacingTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    layer = Node::Create("figures", Root().uiWindRoot);
    spacing = layer->AddComponent<FigureSpacing>();
  }

  /// A partner's bar with a long name and its realm line shown, over a fighter at `at`.
  UIFightCom& AddFigure(Vector3 at) {
    const Handle<Node> fighter = Node::Create("fighter", Root().gameObjRoot);
    fighter->SetLocalPosition(at);
    const Handle<Node> obj = QLFigthUiManager::Instance().GetObj(layer);
    obj->SetActive(true);
    UIFightCom& bar = *obj->GetComponent<UIFightCom>();
    bar.Init(fighter, 3, QLHuoBanDataManager::Instance().Rows().front().imgPath, 1005, true);
    bar.nameTx->text = "云中听雨";
    bar.jingJieTx->text = "炼气境.一阶";
    bar.SetJingJieUiActive(true);
    // Kept in the order added, so bars[0] is the first figure. These are plain pointers, valid as
    // long as the bars' nodes live under the layer.
    bars.push_back(&bar);
    return bar;
  }

  /// The parts of a figure as they are drawn.
  static std::vector<Rect> Parts(const UIFightCom& bar) {
    // Four separate rectangles instead of one box around them, so two figures may interlock as
    // long as no part covers another.
    return {ScreenRect(bar.selectImg->GetNode()), ScreenRect(*bar.imgXueTiao->GetNode().Parent()),
            ScreenRect(bar.nameTx->GetNode()), ScreenRect(*bar.objJingJie)};
  }

  static bool AreApart(const UIFightCom& one, const UIFightCom& other) {
    for (const Rect& part : Parts(one)) {
      for (const Rect& otherPart : Parts(other)) {
        if (Overlap(part, otherPart)) return false;
      }
    }
    return true;
  }

  Handle<Node> layer;
  Handle<FigureSpacing> spacing;
  std::vector<UIFightCom*> bars;
};

TEST_F(FigureSpacingTest, FiguresOfFightersOnOneSpotStepApartAndComeBackOnceTheFightersPart) {
  // Two fighters stand on exactly the same spot, which gives no direction to part them in, and the
  // third is a mere 0.1 away.
  for (const float x : {0.0f, 0.1f, 0.0f}) AddFigure({x, 0, 0});
  Run(0.1);
  for (size_t i = 0; i < bars.size(); ++i) {
    for (size_t j = i + 1; j < bars.size(); ++j) EXPECT_TRUE(AreApart(*bars[i], *bars[j])) << i << j;
  }

  const float apart[] = {-4, 0, 4};
  // Moves the fighters, not the bars. Once they stand 4 units from each other nothing crowds the
  // figures, so the offset that pushed them aside has to fade to nearly zero.
  for (size_t i = 0; i < bars.size(); ++i) bars[i]->objPar->SetLocalPosition({apart[i], 0, 0});
  Run(3);
  for (const UIFightCom* bar : bars) EXPECT_LT(glm::length(bar->FigureOffset()), 0.01f);
}

TEST_F(FigureSpacingTest, AFigureThatStepsAsideStaysInTheField) {
  const Handle<Node> field = Node::Create("field", layer);
  // Both fighters stand at x 2.2, well off the middle, so a step outwards could carry a figure
  // over the side of the 600 wide field. The figures have to part without that.
  field->sizeDelta = {600, 400};
  spacing->field = field;
  AddFigure({2.2f, 0, 0});
  AddFigure({2.2f, 0.1f, 0});
  Run(0.1);
  EXPECT_TRUE(AreApart(*bars[0], *bars[1]));
  const Rect inside = ScreenRect(*field);
  for (const UIFightCom* bar : bars) {
    for (const Rect& part : Parts(*bar)) {
      // The sides alone are checked, with a slack of 0.01 for rounding.
      EXPECT_GE(part.min.x, inside.min.x - 0.01f);
      EXPECT_LE(part.max.x, inside.max.x + 0.01f);
    }
  }
}

// A text rises from its fighter, and must pass its neighbours' labels by, all the way up.
TEST_F(FigureSpacingTest, TextsRisePastNoNeighboursLabelsAndNoOtherText) {
  const UIFightCom& above = AddFigure({0.2f, 0.7f, 0});
  const UIFightCom& beside = AddFigure({-1.1f, 0.1f, 0});
  // The texts rise from this figure's spot. Its own labels are left out of the list below, since a
  // text may cross those.
  AddFigure({0, 0, 0});
  auto& texts = QLFightUiTxManager::Instance();
  const Handle<Node> textLayer = Node::Create("texts", Root().uiWindRoot);
  texts.SetUiTf(textLayer);
  // Lets the texts know the figures they have to avoid. The text manager is a singleton that
  // outlives this test's layer, which is why the link is cut at the end.
  texts.figures = spacing;
  Run(0.1);
  // Read once, after the figures have had time to settle, so the texts are tested against fixed
  // places.
  const std::vector<Rect> labels = {ScreenRect(above.nameTx->GetNode()), ScreenRect(*above.objJingJie),
                                    ScreenRect(beside.nameTx->GetNode()), ScreenRect(*beside.objJingJie)};
  const struct {
    const char* text;
    int kind;
  } shown[] = {{"-1284", floating::Attack},
               {"恢复生命值:+127", floating::Value},
               {"御剑术", floating::SkillName},
               {"-316", floating::Attack},
               {"暴击", floating::Attack}};
  // The five texts start at one spot in the same instant, the tightest case for keeping them
  // apart.
  for (const auto [text, kind] : shown) texts.ShowUiTx(text, {0, 0, 0}, kind, 1);
  // Samples the whole rise every 0.05 seconds, since two texts could cross on the way and still
  // end apart. `risen` holds the texts already seen in this sample, so each pair is compared once.
  for (double time = 0; time < 1.2; time += 0.05) {
    std::vector<Rect> risen;
    for (const auto& label : textLayer->GetComponentsInChildren<Text>()) {
      // A label without text draws nothing, so its rectangle cannot cover anything.
      if (label->text.empty()) continue;
      const Rect bounds = ScreenRect(label->GetNode());
      for (const Rect& name : labels) EXPECT_FALSE(Overlap(bounds, name)) << label->text << " at " << time;
      for (const Rect& other : risen) EXPECT_FALSE(Overlap(bounds, other)) << label->text << " at " << time;
      risen.push_back(bounds);
    }
    Run(0.05);
  }
  texts.figures = nullptr;
}

}  // namespace
}  // namespace qiluan
