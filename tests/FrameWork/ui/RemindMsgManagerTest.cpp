#include "FrameWork/ui/RemindMsgManager.h"

#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

using Messages = EngineTest;

TEST_F(Messages, EachAreaShowsItsOwnQueueInTurn) {
  const auto messages = Node::Create("messages")->AddComponent<RemindMsgManager>();
  const auto makeArea = [](Handle<Node>& area, Handle<Text>& label) {
    area = Node::Create("area", nullptr, false);
    label = area->AddComponent<Text>();
  };
  makeArea(messages->showObj, messages->showTx);
  makeArea(messages->objGD, messages->txGD);
  makeArea(messages->objXB, messages->txXB);
  const auto shown = [](const Handle<Text>& label) { return label->GetNode().IsActiveSelf() ? label->text : "-"; };

  messages->DebugLog("a", 1);
  messages->DebugLog("b", 5);
  messages->DebugLog("", 2);
  for (const char* text : {"m", "n"}) messages->DebugLog2(text);
  for (const char* text : {"x", "y"}) messages->DebugLog3(text);

  const std::pair<double, const char*> moments[] = {{0, "a m x"},    {0.9, "a m x"}, {1.1, "b m x"},  {1.6, "b m y"},
                                                    {2.9, " m y"},   {3.1, "- m -"}, {12.4, "- m -"}, {12.6, "- n -"},
                                                    {24.9, "- n -"}, {25.1, "- - -"}};
  for (const auto& [time, expected] : moments) {
    engine.Run(time - engine.Time());
    EXPECT_EQ(fmt::format("{} {} {}", shown(messages->showTx), shown(messages->txGD), shown(messages->txXB)), expected)
        << time;
  }

  messages->DebugLog("c", 3);
  messages->DebugLog2("o");
  engine.Run(2.9);
  EXPECT_EQ(shown(messages->showTx) + shown(messages->txGD), "co");

  // As when the whole UI is hidden for a while.
  messages->GetNode().SetActive(false);
  messages->DebugLog3("z");
  messages->GetNode().SetActive(true);
  EXPECT_EQ(shown(messages->showTx) + shown(messages->txGD) + shown(messages->txXB), "c-z");
  engine.Run(3.1);
  EXPECT_EQ(shown(messages->showTx) + shown(messages->txXB), "--");
}

}  // namespace
}  // namespace qiluan
