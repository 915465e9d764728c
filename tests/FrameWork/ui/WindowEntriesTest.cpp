/*
 * Wakes a host window by hand and checks how that joins declared entries to the buttons that carry
 * an EntrySlot. Declarations are held by host and button name until OnAwake, which marks the slots
 * open or closed and attaches the click listeners. A click then either opens the target window or
 * shows a toast, and OnClose removes the listeners.
 */
#include "FrameWork/ui/WindowEntries.h"

#include "FrameWork/ui/EntrySlot.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "FrameWork/ui/UIManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "support/PackageTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;

constexpr char Host[] = "UILoginPanel";
constexpr char Target[] = "UIHomePanel";

/// A host window with three buttons: two entry slots, one of them declared, and one of its own.
class Entries : public PackageTest {
 protected:
  void SetUp() override {
    // Opening the target needs a template at the path UIManager works out for it, so this goes
    // into the package before Install.
    AddTemplate("ui", UIManager::GetPathByWindowName(Target, UIManager::GetUIHigh(Target)));
    Install();
    ui.Init(host, Node::Create("windows", host), nullptr, host->AddComponent<Camera>());
    ui.isHot = [] { return true; };
    // A hot window is a plain Window here, so the target opens without a script.
    ui.makeHotWindow = [](const std::string&) { return std::make_unique<Window>(); };

    messages = Node::Create("messages", host)->AddComponent<RemindMsgManager>();
    // Starts switched off, so that an active toast later proves that a message was shown.
    messages->showObj = Node::Create("toast", &messages->GetNode(), false);
    messages->showTx = messages->showObj->AddComponent<Text>();

    window.MyWindowName = Host;
    window.MyGameObj = window.MyTransform = Node::Create(Host, host);
    declared = AddButton("btnDeclared", true);
    closed = AddButton("btnClosed", true);
    closedMark = Node::Create("mark", &closed->GetNode());
    closed->GetNode().GetComponent<EntrySlot>()->closedMark = closedMark;
    own = AddButton("btnOwn", false);
  }

  Handle<Button> AddButton(const char* name, bool isSlot) {
    const Handle<Node> node = Node::Create(name, window.MyGameObj);
    if (isSlot) node->AddComponent<EntrySlot>();
    return node->AddComponent<Button>();
  }

  // Only for a button made with isSlot; btnOwn has no EntrySlot to read.
  static bool IsOpen(const Handle<Button>& button) { return button->GetNode().GetComponent<EntrySlot>()->isOpen; }

  UIManager& ui = UIManager::Instance();
  Handle<RemindMsgManager> messages;
  Window window;
  Handle<Button> declared, closed, own;
  Handle<Node> closedMark;
};

TEST_F(Entries, TheHostWiresADeclaredEntryAndGreysAnUnclaimedSlot) {
  int chosen = 0;
  // Has to come before OnAwake, which is when the host wires its entries.
  DeclareEntry(Host, "btnDeclared", Target, [&] { ++chosen; });
  window.OnAwake({});

  EXPECT_TRUE(IsOpen(declared));
  EXPECT_FALSE(IsOpen(closed));
  EXPECT_TRUE(closedMark->IsActiveSelf());
  EXPECT_FALSE(own->onClick.HasListeners()) << "a button that is no slot is the host's own";

  closed->onClick.Raise();
  EXPECT_TRUE(messages->showObj->IsActiveSelf());
  EXPECT_EQ(messages->showTx->text, WindowEntries::NotOpenYet);
  EXPECT_FALSE(ui.FindWindowByName(Target));

  declared->onClick.Raise();
  EXPECT_EQ(chosen, 1);
  EXPECT_TRUE(ui.FindWindowByName(Target));

  // The listeners end with the host.
  window.OnClose();
  EXPECT_FALSE(declared->onClick.HasListeners() || closed->onClick.HasListeners());
}

TEST_F(Entries, ALaterDeclarationReplacesAndOneWithoutItsSlotIsLogged) {
  // Names the same host and button as the next line, so only the later target, UIHomePanel,
  // remains.
  DeclareEntry(Host, "btnClosed", "UIQLSetPanel");
  DeclareEntry(Host, "btnClosed", Target);
  DeclareEntry(Host, "btnMissing", Target);
  window.OnAwake({});

  EXPECT_TRUE(IsOpen(closed));
  EXPECT_FALSE(closedMark->IsActiveSelf());
  EXPECT_EQ(WindowEntries::Instance().Find(Host, "btnClosed")->opens, Target);
  EXPECT_THAT(errors.Take(), ElementsAre("窗口UILoginPanel没有入口btnMissing"));
  closed->onClick.Raise();
  EXPECT_TRUE(ui.FindWindowByName(Target));
}

}  // namespace
}  // namespace qiluan
