/*
 * Drives scene changes, the loading window, maps and the main panel through the client that
 * ClientTest runs. A test calls a manager singleton, lets time pass with Run or Step, then reads
 * the windows, the node tree or the logged errors. LoadScene returns while the bar still reads 0%,
 * so its outcome can be checked only after Run.
 */
#include "FrameWork/core/GameSceneManager.h"

#include "FrameWork/core/SceneManagers.h"
#include "FrameWork/ui/UILoadingPanel.h"
#include "FrameWork/ui/UIManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Scenes = ClientTest;

TEST_F(Scenes, TwoChangesInARowFinishBehindEitherLoadingController) {
  auto& scenes = GameSceneManager::Instance();
  auto& ui = UIManager::Instance();
  std::vector<std::string> events;
  scenes.OnLoadStartCallBack.Add([&] { events.emplace_back("start"); });
  scenes.OnLoadProBarChange.Add([&](int percent) { events.push_back(std::to_string(percent)); });
  scenes.OnLoadFinishedCallBack.Add([&] { events.emplace_back("finish"); });

  for (const bool hot : {true, false}) {
    ui.isHot = [hot] { return hot; };
    for (int change = 0; change < 2; ++change) {
      // Made before the change, so the handle turns false once the nodes of the old scene are
      // destroyed.
      const Handle<Node> leftOver = Node::Create("of the old scene");
      events.clear();
      scenes.LoadScene("Empty");
      const auto panel = ui.FindWindowByName(LoadingWindowName)->MyGameObj->GetComponent<UILoadingPanel>();
      EXPECT_EQ(panel->mShowTx->text, "0%");
      Run(0.5);
      EXPECT_TRUE(IsShown(LoadingWindowName));
      EXPECT_EQ(panel->mShowTx->text, "60%");
      EXPECT_FLOAT_EQ(panel->mSlider->value, 0.6f);

      Run(1);
      // A percentage may be reported several times running. Only neighbours are merged, so 0, 30,
      // 30, 60 becomes 0, 30, 60, while a bar that jumped back would still fail.
      events.erase(std::unique(events.begin(), events.end()), events.end());
      EXPECT_THAT(events, ElementsAre("start", "0", "30", "60", "100", "finish"));
      EXPECT_FALSE(IsShown(LoadingWindowName) || leftOver);
      EXPECT_TRUE(IsShown("UILoginPanel"));
    }
    ui.CloseWindow(LoadingWindowName);
  }
}

TEST_F(Scenes, AnUnknownOneNeverFinishes) {
  GameSceneManager::Instance().LoadScene("Nowhere");
  Run(3);
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Nowhere")));
  EXPECT_TRUE(IsShown(LoadingWindowName));
}

TEST_F(Scenes, ThereIsOneMapAtMost) {
  // Each step starts from the map of the one before: index 3 yields no map and must also remove
  // map2.
  const std::pair<int, std::vector<std::string>> steps[] = {{1, {"map1"}}, {2, {"map2"}}, {3, {}}, {0, {}}};
  for (const auto& [index, expected] : steps) {
    QLMapManager::Instance().LoadMap(index);
    Step();
    std::vector<std::string> maps;
    for (const Node* map : Root().mapTF->Children()) maps.push_back(map->name);
    EXPECT_EQ(maps, expected) << index;
  }
}

TEST_F(Scenes, TheMainWindowOfTheNotedTypeOpensAgain) {
  EnterGame();
  auto& panels = QLSceneUIManager::Instance();
  const auto before = UIManager::Instance().OpenWindows();
  // This type opens nothing, so the list of open windows must stay equal.
  panels.SetCurrentPanelType(ScenePanelType::WanFaPanel);
  panels.OpenPanelByUpOpenPanel();
  EXPECT_EQ(UIManager::Instance().OpenWindows(), before);
  panels.SetCurrentPanelType(ScenePanelType::WoXianFengPanel);
  panels.OpenPanelByUpOpenPanel();
  EXPECT_TRUE(IsShown("UIQLUserPlayPanel"));
}

}  // namespace
}  // namespace qiluan
