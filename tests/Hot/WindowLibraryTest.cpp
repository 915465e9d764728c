/*
 * Tries the Lua window library from outside: a case opens a window with a controller of its own,
 * then taps and engine time drive it. The Lua code leaves its marks in the table notes, which
 * TakeNotes returns and empties, while failures in handlers and timers show up in the log.
 * Listeners and timers belong to the window that started them and end with it.
 */
#include "FrameWork/ui/UIManager.h"
#include "Hot/script/ScriptRuntimeManager.h"
#include "engine/input/Gestures.h"
#include "play/Controls.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Tries content/script/Window.lua with controllers of its own on the registration window's template.
class WindowLibraryTest : public ClientTest {
 protected:
  static constexpr const char* Name = "UIRegisterPanel";

  static ScriptValue Lua(const std::string& code) {
    return ScriptRuntimeManager::Instance().AppDomain()->Compile({"case.lua", code})();
  }
  static void OpenWith(const std::string& onAwake) {
    Lua(fmt::format(R"(notes = {{}}; function note(text) return function() table.insert(notes, text) end end
                       HotScript.{0}Window = nil; local Case = Window.define("{0}")
                       function Case:OnAwake() window = self; {1} end; Window.open("{0}"))",
                    Name, onAwake));
  }
  static std::vector<std::string> TakeNotes() {
    return Lua("local taken = notes; notes = {}; return taken").As<std::vector<std::string>>();
  }
  static void Click(std::string_view field) { Tap(play::FindControl(Name, field)); }
};

TEST_F(WindowLibraryTest, AButtonClosesItsOwnWindowAndAllThatItStartedEnds) {
  OpenWith(R"(self:listen(UserLoginManager.Instance.OnRegisteSuccess, note("event"))
              self:every(1, note("timer"))
              self:on_click(self.panel.btnRegister, function()
                self:close()
                self:after(0, note("late timer"))
                note(self.panel.btnRegister:GetNode().name)()
              end))");
  const int listeners = AnyEvent::ListenerCount();
  Click("btnRegister");
  Run(3);
  EXPECT_FALSE(IsShown(Name));
  EXPECT_THAT(TakeNotes(), ElementsAre("btnRegister"));
  // The two listeners gone are the one on the login event and the one on the button's click.
  EXPECT_EQ(AnyEvent::ListenerCount(), listeners - 2);
  EXPECT_THAT([] { Lua("return window.panel.btnRegister"); },
              testing::ThrowsMessage<Error>(HasSubstr("use of a destroyed UIRegisterPanel")));
}

TEST_F(WindowLibraryTest, AHandlerThatLoopsIsStoppedAndCanBeReplaced) {
  OpenWith("self:on_click(self.panel.btnRegister, function() while true do end end)");
  Click("btnRegister");
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("case.lua:3: the script ran too long")));

  // Takes the place of the looping handler: were both attached, the next click would loop again
  // and log another error.
  Lua("window:on_click(window.panel.btnRegister, note('second'))");
  Click("btnRegister");
  EXPECT_THAT(TakeNotes(), ElementsAre("second"));
}

TEST_F(WindowLibraryTest, TimersKeepTimeWhateverTheOthersDo) {
  OpenWith(R"(self:after(1, function() error("bad timer") end)
              self:after(1.5, note("once"))
              self:after(0.5, note("cancelled"))()
              stop = self:every(1, note("tick")))");
  // The timer that fails at 1 second stops neither the ticks at 1, 2 and 3 nor the note at 1.5.
  // The third timer leaves no note, because the function that after returns cancels it and is
  // called at once.
  Run(3);
  EXPECT_THAT(TakeNotes(), ElementsAre("tick", "once", "tick", "tick"));
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("bad timer")));

  // A single frame of 10 seconds spans many ticks but gives one.
  Engine::Current().Step(10);
  Run(0.5);
  EXPECT_THAT(TakeNotes(), ElementsAre("tick")) << "missed ticks are not made up for";
  Lua("stop()");
  Run(2);
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

}  // namespace
}  // namespace qiluan
