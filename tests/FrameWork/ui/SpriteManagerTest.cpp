#include "FrameWork/ui/SpriteManager.h"

#include "FrameWork/ui/QLObjXiangQingManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "pack/art/Art.h"
#include "support/PackageTest.h"

namespace qiluan {
namespace {

constexpr char Stone[] = "Assets/stone.png";
constexpr char Pill[] = "Assets/pill.png";

struct Sprites : PackageTest {
  void SetUp() override {
    PackageTest::SetUp();
    for (const char* path : {Stone, Pill}) AddAsset("art", path, RenderSvg(R"(<svg width="4" height="4"/>)").png);
    Install();
  }

  SpriteManager& pool = SpriteManager::Instance();
};

TEST_F(Sprites, ThirtyAreKeptAndTheLastGivenBackComesOutFirst) {
  const Handle<Sprite> stone = pool.GetSprite(Stone), pill = pool.GetSprite(Pill);
  pool.RecycleSprite(stone, Stone);
  pool.RecycleSprite(pill, Stone);
  EXPECT_EQ(pool.GetSprite(Stone), pill);
  EXPECT_EQ(pool.GetSprite(Stone), stone);
  EXPECT_TRUE(pool.spritePools.empty());

  // Without a path a sprite is always released, whatever room is left.
  pool.RecycleSprite(pill, "");
  EXPECT_EQ(References(Pill), -1);

  std::vector<Handle<Sprite>> shown = {stone};
  while (shown.size() < 31) shown.push_back(pool.GetSprite(Stone));
  EXPECT_EQ(References(Stone), 31);
  for (const Handle<Sprite>& sprite : shown) pool.RecycleSprite(sprite, Stone);
  EXPECT_EQ(pool.spritePools.size(), 30u);
  EXPECT_EQ(References(Stone), 30);

  pool.Dispose();
  EXPECT_EQ(References(Stone), -1);
}

TEST_F(Sprites, ADetailLayoutGivesItsPictureBackOnce) {
  const Handle<Node> node = Node::Create("layout");
  const auto layout = node->AddComponent<QLObjItem1>();
  layout->imgSP = Node::Create("picture", node)->AddComponent<Image>();
  layout->txName = Node::Create("name", node)->AddComponent<Text>();
  layout->txDis = Node::Create("description", node)->AddComponent<Text>();
  layout->btnReturn = Node::Create("close", node)->AddComponent<Button>();

  layout->Init("灵石", Stone, "@color=#E21014>灵@/color>气");
  EXPECT_EQ(layout->txDis->text, "<color=#E21014>灵</color>气");
  EXPECT_TRUE(layout->imgSP->sprite);
  EXPECT_TRUE(pool.spritePools.empty());

  // The second click finds no listener, and the destroyed layout has nothing left to give.
  for (int click = 0; click < 2; ++click) layout->btnReturn->onClick.Raise();
  node->Destroy();
  engine.Step();
  EXPECT_FALSE(layout);
  EXPECT_EQ(pool.spritePools.size(), 1u);
  EXPECT_EQ(References(Stone), 1);
}

}  // namespace
}  // namespace qiluan
