#include "FrameWork/ui/UIManager.h"

#include "FrameWork/ui/ScrollReset.h"
#include "FrameWork/ui/UILoadingPanel.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "pack/art/Art.h"
#include "support/PackageTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char Home[] = "UIHomePanel";
constexpr char Login[] = "UILoginPanel";

/// Notes its calls as "<operation> <window><argument>".
struct NotingWindow : Window {
  explicit NotingWindow(Event<std::string>& called) : called(called) {}

  void OnAwake(const Value& parms) override { Note("awake", parms); }
  void OnShow(const Value& parms) override { Note("show", parms); }
  void OnUpdate() override { Note("update"); }
  void OnHide() override { Note("hide"); }
  void OnClose() override {
    Window::OnClose();
    Note("close");
  }
  void OnSendMessage(std::string_view, UIMsgID, const Value& paraList) override { Note("message", paraList); }

  void Note(const char* operation, const Value& argument = {}) const {
    called.Raise(fmt::format("{} {}{}", operation, MyWindowName, argument.AsText() ? *argument.AsText() : ""));
  }

  Event<std::string>& called;
};

class Windows : public PackageTest {
 protected:
  void SetUp() override {
    for (const char* name : {Home, Login, "UILoadingPanel"}) AddTemplate("ui", PathOf(name));
    Install();
    ui.Init(host, Node::Create("windows", host), nullptr, host->AddComponent<Camera>());
    ui.isHot = [] { return true; };
    ui.makeHotWindow = [this](const std::string&) { return std::make_unique<NotingWindow>(called); };
    called.Add([this](const std::string& call) { calls_.push_back(call); });
  }

  static std::string PathOf(std::string_view name) {
    return UIManager::GetPathByWindowName(name, UIManager::GetUIHigh(name));
  }
  std::vector<std::string> Calls() { return std::exchange(calls_, {}); }
  void When(std::string call, std::function<void()> action) {
    called.Add([=](const std::string& actual) {
      if (actual == call) action();
    });
  }

  UIManager& ui = UIManager::Instance();
  Event<std::string> called;

 private:
  std::vector<std::string> calls_;
};

TEST_F(Windows, TheLayerSelectsTheTemplatesFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"UILoginPanel", "Assets/FrameWork/Res/UIPrefabs/uilow/UILoginPanel.prefab"},
      {"UILoadingPanel", "Assets/FrameWork/Res/UIPrefabs/uihigh/UILoadingPanel.prefab"},
      {"UIQLHomePanel", "Assets/GameCS/QiluanXianlv/Res/ui/uipanel01/UIQLHomePanel.prefab"},
      {"UIQLLiLianPanel", "Assets/GameCS/QiluanXianlv/Res/ui/uiqlpanel02/UIQLLiLianPanel.prefab"},
      {"UIQLTaiGuPanel", "Assets/GameCS/QiluanXianlv/Res/ui/uiqlpanel15/UIQLTaiGuPanel.prefab"},
      {"UIQLTuPoPanel", ""},
  };
  for (const auto& [name, path] : cases) EXPECT_EQ(PathOf(name), path);
  EXPECT_EQ(ui.RegisteredNames().size(), 61u);
}

TEST_F(Windows, OpenHideShowAndClose) {
  const auto home = ui.OpenWindow(Home, true, true, ":1");
  EXPECT_THAT(Calls(), ElementsAre("awake UIHomePanel:1", "show UIHomePanel:1"));
  EXPECT_EQ(home->HotClassName, "HotScript.UIHomePanelWindow");
  ui.OpenWindow(Login);
  Calls();
  EXPECT_EQ(ui.OpenWindow(Home), home);
  EXPECT_EQ(home->MyTransform->SiblingIndex(), 0);
  EXPECT_THAT(Calls(), IsEmpty());

  ui.HideWindow(Home);
  ui.OnUpdate();
  ui.OpenWindow(Home, true, true, ":2");
  ui.SendMessageToWindow(Home, UIMsgID::None, ":3");
  EXPECT_THAT(Calls(), ElementsAre("hide UIHomePanel", "update UIHomePanel", "update UILoginPanel",
                                   "show UIHomePanel:2", "message UIHomePanel:3"));
  EXPECT_EQ(home->MyTransform->SiblingIndex(), 1);

  const auto object = home->MyGameObj;
  ui.CloseWindow(Home, /*isDestory=*/false);
  ui.CloseWindow(home);
  ui.SwitchOnlyWindow(Login);
  EXPECT_THAT(Calls(),
              ElementsAre("close UIHomePanel", "close UILoginPanel", "awake UILoginPanel", "show UILoginPanel"));
  engine.Step();
  ui.OnUpdate();
  EXPECT_FALSE(object || home);
  EXPECT_EQ(References(PathOf(Home)), -1);
}

TEST_F(Windows, TheToolsKeepOneOfEachAndOnlyHideTheLoadingWindow) {
  UIManagerTools& tools = UIManagerTools::Instance();
  tools.CloseHomePanel();
  tools.HideLoadingPanel();
  for (int time = 0; time < 2; ++time) tools.OpenHomePanel();
  tools.OpenLoadingPanel();
  const auto loading = ui.FindWindowByName(LoadingWindowName);
  tools.HideLoadingPanel();
  tools.OpenLoadingPanel();
  EXPECT_THAT(Calls(), ElementsAre("awake UIHomePanel", "show UIHomePanel", "awake UILoadingPanel",
                                   "show UILoadingPanel", "hide UILoadingPanel", "show UILoadingPanel"));
  EXPECT_EQ(ui.FindWindowByName(LoadingWindowName), loading);
  EXPECT_EQ(ui.uiWindRoot->ChildCount(), 2);
  EXPECT_THAT(errors.Take(), IsEmpty());

  tools.CloseHomePanel();
  EXPECT_THAT(Calls(), ElementsAre("close UIHomePanel"));
  engine.Step();
  EXPECT_FALSE(ui.FindWindowByName("UIHomePanel"));
  EXPECT_EQ(ui.uiWindRoot->ChildCount(), 1);
}

TEST_F(Windows, TheRootHidesAndTheEventSystemIsTakenWhenNoneWasGiven) {
  ui.HideUIRoot(false);
  EXPECT_FALSE(host->IsActiveSelf());
  ui.HideUIRoot(true);
  EXPECT_TRUE(host->IsActiveSelf());

  ASSERT_FALSE(ui.uiEvent);
  const Handle<Node> first = Node::Create("first", host);
  first->AddComponent<InputField>();
  ui.SetNormalSelectObj(first);
  EXPECT_EQ(ui.uiEvent.Get(), &EventSystem::Instance());
  EXPECT_EQ(EventSystem::Instance().Focused(), first);
}

TEST_F(Windows, AFailedOpenIsLoggedAndLeavesNothing) {
  EXPECT_FALSE(ui.OpenWindow("UIQLLianDanPanel"));
  EXPECT_THAT(errors.Take(), ElementsAre("尝试创建的Window不存在注册,windName窗口名:UIQLLianDanPanel"));
  EXPECT_FALSE(ui.OpenWindow("UIAnnoPanel"));
  EXPECT_EQ(errors.Take().back(), "创建窗口失败,实例化失败:UIAnnoPanel");
  ui.makeHotWindow = [](const std::string&) { return nullptr; };
  EXPECT_FALSE(ui.OpenWindow(Home));
  ui.SendMessageToWindow(Home);
  EXPECT_THAT(errors.Take(), ElementsAre("创建窗口失败,实例化失败:UIHomePanel", "没找到该UI:UIHomePanel"));
  EXPECT_EQ(ui.uiWindRoot->ChildCount(), 0);
}

TEST_F(Windows, OneClosedDuringTheWalkGetsNoMoreUpdates) {
  ui.OpenWindow(Home);
  ui.OpenWindow(Login);
  UIManagerTools::Instance().OpenLoadingPanel();
  When("update UIHomePanel", [&] {
    ui.CloseWindow(Home);
    ui.CloseWindow(Login);
  });
  Calls();
  ui.OnUpdate();
  EXPECT_THAT(Calls(),
              ElementsAre("update UIHomePanel", "close UIHomePanel", "close UILoginPanel", "update UILoadingPanel"));
}

TEST_F(Windows, AButtonMayCloseItsOwnWindow) {
  const auto home = ui.OpenWindow(Home);
  const auto button = home->MyGameObj->AddComponent<Button>();
  home->AddButtonClickListener(button, [&] {
    UIManagerTools::Instance().CloseHomePanel();
    EXPECT_TRUE(home->IsClosed());
  });
  button->onClick.Add([] { ADD_FAILURE() << "closing removes every listener"; });
  button->onClick.Raise();
  EXPECT_FALSE(ui.FindWindowByName(Home));
}

TEST_F(Windows, WithoutTheScriptControllersAreNative) {
  ui.isHot = [] { return false; };
  ui.OpenWindow(Home);
  UIManagerTools::Instance().OpenLoadingPanel();
  EXPECT_THAT(errors.Take(), ElementsAre("无法找到UILoadingPanel"));
  ui.FindWindowByName<UILoadingPanelWindow>(LoadingWindowName)->OnBarValueChange(45);
  EXPECT_THROW(ui.FindWindowByName<UILoadingPanelWindow>(Home), Error);
}

TEST_F(Windows, AScrollViewIsClampedForAMomentAfterItsListIsFilled) {
  const auto view = host->AddComponent<ScrollView>();
  view->movement = ScrollMovement::Unrestricted;
  ResetScroll(*host->AddComponent<Component>(), view);
  engine.Run(0.15);
  EXPECT_EQ(view->movement, ScrollMovement::Clamped);
  engine.Run(0.05);
  EXPECT_EQ(view->movement, ScrollMovement::Unrestricted);
}

using WindowPictures = PackageTest;

TEST_F(WindowPictures, APictureThatDoesNotLoadLeavesTheImageAsItWas) {
  AddAsset("art", "Assets/a.png", RenderSvg(R"(<svg width="4" height="6"/>)").png);
  Install();
  const auto image = Node::Create("image")->AddComponent<Image>();
  Window window;
  const auto sprite = window.ChangeImgSprite("Assets/a.png", image, /*isSetNativeSize=*/true);
  EXPECT_EQ(image->GetNode().sizeDelta, Vector2(4, 6));
  EXPECT_FALSE(window.ChangeImgSprite("Assets/b.png", image));
  EXPECT_EQ(image->sprite, sprite);
  EXPECT_THAT(infos.Take(), testing::Contains("图片加载失败,路径:Assets/b.png"));
  EXPECT_THAT(errors.Take(), ElementsAre(testing::StartsWith("加载ResourcesItem失败")));
}

}  // namespace
}  // namespace qiluan
