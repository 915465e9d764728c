/*
 * Shows that one call by name, QLCloseUI, switches a notice off, whether a button beneath it or an
 * animation state makes the call.
 */
#include "FrameWork/ui/UITxClose.h"

#include "base/TypeOf.h"
#include "engine/animation/Animator.h"
#include "engine/input/Gestures.h"
#include "engine/ui/Controls.h"
#include "support/EngineTest.h"
#include "support/UiParts.h"

namespace qiluan {
namespace {

class UITxCloseTest : public EngineTest, public UiParts {};

TEST_F(UITxCloseTest, AButtonBelowItOrItsAnimationSwitchesItOff) {
  RegisterTypes<UITxClose>();
  const Handle<Node> notice = NodeOf(Add<UITxClose>(root, {400, 400}));
  const auto button = Add<Button>(notice, {200, 100});
  button->action = "QLCloseUI";
  Tap(button->GetNode());
  EXPECT_FALSE(notice->IsActiveSelf());

  notice->AddComponent<Animator>()->states = "stay 1 { call QLCloseUI }";
  notice->SetActive(true);
  // The state makes its call after 1 second, so 0.9 finds the notice still on and 1.1 finds it
  // off.
  engine.Run(0.9);
  EXPECT_TRUE(notice->IsActiveSelf());
  engine.Run(0.2);
  EXPECT_FALSE(notice->IsActiveSelf());
}

}  // namespace
}  // namespace qiluan
