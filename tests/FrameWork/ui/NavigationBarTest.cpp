#include "FrameWork/ui/QLMainSelectPanelManager.h"
#include "FrameWork/ui/UIManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "support/PackageTest.h"

namespace qiluan {
namespace {

/// Like the scripts of the tab windows, it tells the bar that it has opened.
struct TabWindow : Window {
  explicit TabWindow(std::vector<std::string>& log) : calls(log) {}

  void OnAwake(const Value&) override {
    calls.push_back("+" + MyWindowName);
    QLMainSelectPanelManager::Instance()->SetLvSelect(0);
  }
  void OnClose() override { calls.push_back("-" + MyWindowName); }

  std::vector<std::string>& calls;
};

struct NavigationBar : PackageTest {
  std::vector<std::string> calls;
};

TEST_F(NavigationBar, ATabOpensItsWindowBeforeTheLastOneCloses) {
  for (const char* name :
       {"UIQLUserPlayPanel", "UIQLWanFaPanel", "UIQLMLFightPanel", "UIQLYuLePanel", "UIQLFuLiPanel"}) {
    AddTemplate("ui", UIManager::GetPathByWindowName(name, UIManager::GetUIHigh(name)));
  }
  Install();
  UIManager& ui = UIManager::Instance();
  ui.Init(host, Node::Create("windows", host), nullptr, host->AddComponent<Camera>());
  ui.isHot = [] { return true; };
  ui.makeHotWindow = [this](const std::string&) { return std::make_unique<TabWindow>(calls); };

  const auto bar = host->AddComponent<QLMainSelectPanelManager>();
  const std::array buttons = {&bar->btnSuoXiao, &bar->btnSelect1, &bar->btnSelect2,
                              &bar->btnSelect3, &bar->btnSelect4, &bar->btnSelect5};
  for (Handle<Button>* button : buttons) *button = host->AddComponent<Button>();
  bar->bar = host;
  bar->Init();
  UIManagerTools::Instance().OpenQLMoLingFightPanel();
  bar->SetLvSelect(3);

  const std::pair<int, std::vector<std::string>> clicks[] = {
      {3, {}},
      {2, {"+UIQLWanFaPanel", "-UIQLMLFightPanel"}},
      {5, {"+UIQLFuLiPanel", "-UIQLWanFaPanel"}},
      {1, {"+UIQLUserPlayPanel", "-UIQLFuLiPanel"}},
      {4, {"+UIQLYuLePanel", "-UIQLUserPlayPanel"}},
      {3, {"+UIQLMLFightPanel", "-UIQLYuLePanel"}},
  };
  for (const auto& [tab, expected] : clicks) {
    calls.clear();
    (*buttons[tab])->onClick.Raise();
    EXPECT_EQ(calls, expected) << tab;
    EXPECT_EQ(bar->lvSelect, tab);
  }

  calls.clear();
  bar->SetLvSelect(6);
  bar->btnSelect1->onClick.Raise();
  bar->Dispose();
  bar->btnSelect2->onClick.Raise();
  EXPECT_THAT(calls, testing::IsEmpty());
  EXPECT_EQ(bar->lvSelect, 1);
  ui.Dispose();
}

}  // namespace
}  // namespace qiluan
