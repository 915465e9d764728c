/*
 * Exercises the parts of the battle view on their own: the pools of bars, texts, icons and
 * effects, the camera's pan and the gate for fight sounds. The tests call the singletons directly
 * and move the clock with Run or Step, which lets timed objects end and return to their pools.
 * Handles turn false once their node is destroyed, and that is how a kept node is told from a shed
 * one.
 */
#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/tools/AudioManager.h"
#include "game/characters/partners/QLHuoBanData.h"
#include "game/combat/overlay/QLFightUiTxManager.h"
#include "game/combat/overlay/QLPropUIManager.h"
#include "game/combat/overlay/UIFightCom.h"
#include "game/combat/stage/QLCameraManager.h"
#include "game/combat/stage/QLEffectManager.h"
#include "game/combat/stage/QLFightAudioManager.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

using FightView = ClientTest;

int Clones() { return ObjectManager::Instance().CloneCount(); }

// Thirteen bars go back to a pool that keeps twelve, so bars[12] is destroyed and bars[11] stays.
// Load then takes the oldest, bars[0], which dies with its window, leaving bars[1] as the next to
// be handed out.
TEST_F(FightView, APoolKeepsItsCapacityAndHandsOutTheOldestThatStillLives) {
  auto& pool = QLFigthUiManager::Instance();
  const int clonesBefore = Clones();
  const Handle<Node> window = Node::Create("window", Root().uiWindRoot);
  std::vector<Handle<Node>> bars{pool.GetObj(window)};
  while (bars.size() < 13) bars.push_back(pool.GetObj(Root().uiWindRoot));
  for (const auto& bar : bars) pool.RecycleObj(bar);
  pool.uiPools.Load(window);  // Dies in use.
  window->Destroy();
  Step();
  EXPECT_TRUE(bars[11]);
  EXPECT_FALSE(bars[12]);

  EXPECT_EQ(pool.GetObj(nullptr), bars[1]);
  // A bar comes out inactive and parked off to the side, so the caller has to activate it, as the
  // next test does.
  EXPECT_FALSE(bars[1]->IsActiveSelf());
  EXPECT_EQ(bars[1]->LocalPosition(), Vector3(-2000, 2000, 0));
  // Goes back first, so that Dispose finds it among the idle bars and the clone count can fall to
  // its starting value.
  pool.RecycleObj(bars[1]);
  pool.Dispose();
  EXPECT_EQ(Clones(), clonesBefore);
}

TEST_F(FightView, ABarFollowsItsFighterAndFramesOnlyTheBestCharacters) {
  const Handle<Node> fighter = Node::Create("fighter", Root().gameObjRoot);
  const Handle<Node> obj = QLFigthUiManager::Instance().GetObj(Root().uiWindRoot);
  obj->SetActive(true);
  UIFightCom& bar = *obj->GetComponent<UIFightCom>();
  const std::string portrait = QLHuoBanDataManager::Instance().Rows().front().imgPath;
  const struct {
    int quality;
    bool isCharacter, isFramed;
  } cases[] = {{5, true, true}, {5, false, false}, {4, true, false}};
  // The frame needs both conditions: quality 5 without a character and a character of quality 4
  // each leave it hidden. Dispose before Init lets one bar serve the three cases.
  for (const auto [quality, isCharacter, isFramed] : cases) {
    bar.Dispose();
    bar.Init(fighter, quality, portrait, 4001, isCharacter);
    EXPECT_EQ(bar.objWaiBiao->IsActiveSelf(), isFramed) << quality << isCharacter;
  }

  fighter->SetLocalPosition({2, -1, 0});
  bar.PlayerState(UIFightCom::Hurt);
  // Gives the bar a frame to catch up with its fighter, whose (2, -1) in the world becomes about
  // (202, -101) in the bar's own units.
  Step();
  EXPECT_NEAR(obj->LocalPosition().x, 202, 0.01);
  EXPECT_NEAR(obj->LocalPosition().y, -101, 0.01);
}

TEST_F(FightView, EveryKindOfTextComesBackAndOnlyAKnownOneShows) {
  auto& texts = QLFightUiTxManager::Instance();
  const Handle<Node> layer = Node::Create("layer", Root().uiWindRoot);
  texts.SetUiTf(layer);
  for (int kind = 0; kind <= 6; ++kind) texts.ShowUiTx("text", {}, kind, 1);
  std::string shown;
  for (const auto& label : layer->GetComponentsInChildren<Text>()) shown += label->text + ",";
  // Kinds 0 and 6 are unknown and give the empty entries at both ends; kinds 1 to 5 show their
  // text. The seven labels all return to the pool, so an unknown kind does not leak one.
  EXPECT_EQ(shown, ",text,text,text,text,text,,");
  Run(2);
  EXPECT_EQ(texts.uiPools.IdleCount(), 7);
}

TEST_F(FightView, TextsAtOnePlaceTakeALineEach) {
  auto& texts = QLFightUiTxManager::Instance();
  const Handle<Node> layer = Node::Create("layer", Root().uiWindRoot);
  texts.SetUiTf(layer);
  // The blows land on one spot 0.1 seconds apart, so without a line of its own each text would
  // closely trail the one before.
  for (int blow = 0; blow < 3; ++blow) {
    texts.ShowUiTx("-100", {}, floating::Attack, 1);
    Run(0.1);
  }
  Run(0.4);
  std::vector<float> heights;
  for (const auto& label : layer->GetComponentsInChildren<Text>()) {
    heights.push_back(layer->ToLocal(label->GetNode().Position()).y);
  }
  // Labels come in node order, not by height, so they are sorted before neighbours are compared.
  // With fewer than three labels, at() throws instead of reading past the end.
  std::ranges::sort(heights);
  EXPECT_GT(heights.at(1) - heights.at(0), 30);
  EXPECT_GT(heights.at(2) - heights.at(1), 30);
}

TEST_F(FightView, AnIconIsUsedAgainOnlyForItsOwnItem) {
  auto& icons = QLPropUIManager::Instance();
  const Handle<Node> stone = icons.GetObj(2004, nullptr);
  Run(3);
  // By now the stone's icon has gone back to the pool. 2005 is asked for first, while that icon
  // lies idle, so a pool that ignored the item id would hand it out here.
  EXPECT_NE(icons.GetObj(2005, nullptr), stone);
  EXPECT_EQ(icons.GetObj(2004, nullptr), stone);
}

TEST_F(FightView, EveryEffectEndsByItselfAndAFullPoolShedsTheLeastUsed) {
  auto& effects = QLEffectManager::Instance();
  EXPECT_FALSE(effects.GetEffect(1));
  std::vector<Handle<Node>> twiceUsed;
  // Each effect is taken, left to end within 1.1 seconds and taken again, which must give the same
  // node and makes it used twice. The clones of 6001 added afterwards fill the pool to 25 and are
  // the ones to go when it shrinks to 19.
  for (const QLEffectData& row : QLEffectDataManager::Instance().Rows()) {
    twiceUsed.push_back(effects.GetEffect(row.Id));
    Run(1.1);
    EXPECT_EQ(effects.GetEffect(row.Id), twiceUsed.back()) << row.Id;
  }
  while (effects.effectsPool.size() < 25) effects.GetEffect(6001);
  Run(1.1);
  EXPECT_EQ(effects.effectsPool.size(), 19u);
  for (const auto& effect : twiceUsed) EXPECT_TRUE(effect);
}

TEST_F(FightView, TheCameraDrawsItsNextTargetWhenAPanStops) {
  auto& camera = QLCameraManager::Instance();
  camera.Init();
  // The first pan has the origin as its target and goes nowhere. Stopping it draws the next
  // target, but the camera must rest until a new pan starts.
  camera.SetCamerMove(true);
  EXPECT_EQ(camera.targetPos, Vector3(0));
  camera.SetCamerMove(false);
  const Vector3 target = camera.targetPos;
  Run(1);
  EXPECT_EQ(camera.camObj->LocalPosition(), Vector3(0));

  camera.SetCamerMove(true);
  Run(2);  // 100 fixed steps leave 0.99 ^ 100 of the way.
  EXPECT_NEAR(glm::distance(camera.camObj->LocalPosition(), target) / glm::length(target), 0.366, 0.005);
}

TEST_F(FightView, TheSoundGateOpensOnItsOwnBeat) {
  auto& gate = QLFightAudioManager::Instance();
  // The click leaves a known path in pathBtn, so a changed path afterwards means that the gate let
  // the blow through.
  const auto isHeard = [&] {
    AudioManager::Instance().PlayBtn(sound::Click);
    const std::string click = AudioManager::Instance().pathBtn;
    gate.PlayFightAudio(sound::Blow);
    return AudioManager::Instance().pathBtn != click;
  };
  gate.Init(&Root());
  // The blow is heard at 1.5 seconds, held back at 1.75 and heard again at 1.85.
  Run(1.5);
  EXPECT_TRUE(isHeard());
  Run(0.25);
  EXPECT_FALSE(isHeard());
  Run(0.1);
  EXPECT_TRUE(isHeard());
}

}  // namespace
}  // namespace qiluan
