/*
 * Loads small Lua modules into the script host and checks how native classes and scripts work
 * together: windows, components, routines and a test base that scripts override. The host calls
 * the script's method where there is one and the native base where there is none. Script output
 * and load failures reach the captured log, where the tests read them.
 */
#include "FrameWork/ui/UIManager.h"
#include "Hot/script/Adapters.h"
#include "Hot/script/ScriptRuntimeManager.h"
#include "engine/script/EngineBindings.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ScriptHostTest : public EngineTest {
 protected:
  ScriptHostTest() { host.bindClient = BindEngine; }

  void Load(const std::string& code) { host.Load(ScriptAssembly::Write({{"Case.lua", "HotScript = {}\n" + code}})); }

  std::unique_ptr<Window> MakeWindow(std::string_view className) {
    auto window = host.CreateWindow(className);
    window->MyGameObj = window->MyTransform = Node::Create("window");
    // The native OnAwake sets the scale to 1, so a scale still at 2 shows that the base was not
    // run.
    window->MyTransform->localScale = Vector3(2);
    return window;
  }

  ScriptRuntimeManager& host = ScriptRuntimeManager::Instance();
};

TEST_F(ScriptHostTest, ABrokenModuleLeavesTheOthersAndTheTestEntryRunning) {
  // A.lua does not parse and B.lua fails on its second line, yet C.lua is loaded and Load itself
  // runs its TestHello.
  host.Load(ScriptAssembly::Write({{"A.lua", "end"},
                                   {"B.lua", "\nerror('bad')"},
                                   {"C.lua", "HotScript = {TestAAA = {TestHello = function() print('hello') end}}"}}));
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("A.lua:1:"), HasSubstr("B.lua:2: bad")));
  EXPECT_THAT(infos.Take(), ElementsAre("hello"));
}

TEST_F(ScriptHostTest, WithoutAnAssemblyThereAreNoWindows) {
  EXPECT_EQ(host.CreateWindow("HotScript.AWindow"), nullptr);
  host.Init();
  EXPECT_THAT(errors.Take(), testing::Contains(HasSubstr("The script assembly is missing")));
  // These bytes are the signature of precompiled Lua, which is refused as an assembly.
  host.Load({"\x1bLua", ""});
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("no script assembly")));
  EXPECT_EQ(host.CreateWindow("HotScript.AWindow"), nullptr);
}

TEST_F(ScriptHostTest, AWindowFallsBackOnItsBaseAndMayCallIt) {
  Load(R"(
    HotScript.Bare = {FullName = "HotScript.Bare"}
    HotScript.Own = {OnAwake = function(self, fail) assert(not fail, "failed") end, ToString = function() return "own" end}
    HotScript.Calling = {OnAwake = function(self, argument) print(argument); self.base:OnAwake(argument) end}
  )");
  for (const auto& [name, scale] : {std::pair("Bare", 1), {"Own", 2}, {"Calling", 1}}) {
    const auto window = MakeWindow(fmt::format("HotScript.{}", name));
    window->OnAwake({});
    window->OnShow(7);
    window->OnUpdate();
    window->OnHide();
    window->OnClose();
    EXPECT_EQ(window->MyTransform->localScale.x, scale) << name;
  }
  EXPECT_THAT(infos.Take(), ElementsAre("nil"));

  const auto own = MakeWindow("HotScript.Own");
  EXPECT_THROW(own->OnAwake(1), Error);
  // If the mark stayed, this call could be taken for the script calling its own base, and the
  // error would not come again.
  EXPECT_THROW(own->OnAwake(1), Error) << "a failure must not leave the method marked as running";
  EXPECT_EQ(dynamic_cast<ScriptProxy&>(*own).ToString(), "own");
  EXPECT_EQ(dynamic_cast<ScriptProxy&>(*MakeWindow("HotScript.Bare")).ToString(), "HotScript.Bare");
}

TEST_F(ScriptHostTest, ScriptsCanBeComponentsAndRoutines) {
  Load(R"(
    local function say(text) return function() print(text) end end
    local component = Node.Create("n"):AddScript{Awake = say("awake"), Start = say("start"),
      Update = function(self) print("update"); self.base:SetEnabled(false) end}
    component:StartRoutine{Dispose = say("no steps")}
    component:StartRoutine{left = 2, Current = function() return 1 end, Dispose = say("done"),
      MoveNext = function(self) self.left = self.left - 1; return self.left >= 0 end}
  )");
  // MoveNext succeeds with left at 1 and at 0, each followed by a wait of 1 second, and fails at
  // -1, so "done" comes at about 2 seconds. Update runs once because it disables the component,
  // but the routine goes on.
  engine.Run(1.9);
  EXPECT_THAT(infos.Take(), ElementsAre("awake", "no steps", "start", "update"));
  engine.Run(0.2);
  EXPECT_THAT(infos.Take(), ElementsAre("done"));
}

TEST_F(ScriptHostTest, TheTestBaseCanBeOverridden) {
  Load(R"(
    local derived = TestClassBaseAAA.Derive{Value = function(self) return self.base:Value() + 5 end,
      TestVirtual = function(self, text) self.base:TestVirtual(text .. "!") end}
    derived:TestVirtual("a")
    print(derived:Value(), TestClassBaseAAA.Derive{}:Value())
  )");
  // Lua's print puts a tab between its arguments. The base value is 0, so the override gives 0 +
  // 5.
  EXPECT_THAT(infos.Take(), ElementsAre("Test vir str=a!", "5\t0"));
}

}  // namespace
}  // namespace qiluan
