#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/ui/QLObjXiangQingManager.h"
#include "game/items/ItemIds.h"
#include "game/items/forging/UiDuanZaoCaiLiaoItem.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

using Forging = ClientTest;

TEST_F(Forging, AMaterialCellShowsItsCountAndTheItemsDetail) {
  const Handle<Node> cell = ObjectManager::Instance().LoadInstaObj(
      "Assets/GameCS/QiluanXianlv/Res/qlfight/UiDuanZaoCaiLiaoItem.prefab", Root().uiWindRoot, true);
  const auto material = cell->GetComponent<UiDuanZaoCaiLiaoItem>();
  auto& detail = QLObjXiangQingManager::Instance();
  const struct {
    int id;
    const char* shown;
  } cases[] = {{item::SpiritStone, "灵石;Assets/GameCS/QiluanXianlv/Res/items/item2004.png;"}, {99, ""}};
  for (const auto& [id, shown] : cases) {
    material->Init(id, 600, "", 5, nullptr);
    EXPECT_EQ(material->nuTx->text, "x600");
    detail.strMap.clear();
    material->dragMono->OnMyDragStart.Raise();
    EXPECT_THAT(detail.strMap, testing::StartsWith(shown)) << id;
    detail.strMap.clear();
    material->btnSelect->onClick.Raise();
    EXPECT_THAT(detail.strMap, testing::StartsWith(shown)) << id;
    EXPECT_EQ(detail.strMap.empty(), id == 99) << id;
  }
}

}  // namespace
}  // namespace qiluan
