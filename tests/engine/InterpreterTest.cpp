/*
 * Binds a few small C++ types to a Lua interpreter and checks what scripts can do with them,
 * mostly through tables of snippets and their expected results or errors. The fixture fills a
 * ScriptApi, moves it into the interpreter and leaves market, node and stall as globals that the
 * snippets use. Run compiles a snippet as case.lua, calls it and gives its result as text;
 * ExpectFailure runs one and looks for part of the error message. Globals and changed members live
 * on from one Run to the next within a test.
 */
#include "engine/script/Interpreter.h"

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Singleton.h"
#include "engine/script/EngineBindings.h"
#include "engine/script/ScriptApi.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

NAMED_CONSTANTS(codes, (Ask, 4), (Refused, -2))

enum class Grade { Plain, Rare = 5 };
// Rare jumps to 5, so a script's Grade.Rare has to arrive as that value and not as its position,
// 1.
DESCRIBE_ENUM(Grade, Plain, Rare)

struct Ware {
  int id = 0;
  std::string label;
  // A Ware holds Wares, so a script table that contains itself would never end; the conversion has
  // to give up with an error.
  std::vector<Ware> parts;
  DESCRIBE(Ware, (), id, label, parts)
};

struct Stall : Component {
  Ware sample;
  std::vector<Ware> wares{{1}, {2}};
  Event<int, std::string_view> sold;
  DESCRIBE(Stall, (Component), sample, wares, sold)
};

struct Market : Singleton<Market> {
  static constexpr int Tax = 3;
  static int Twice(int number = 4) { return 2 * number; }
  std::string Quote(std::string_view name, int count = 1, Grade grade = Grade::Plain) const {
    return fmt::format("{} {} {}", name, count, static_cast<int>(grade));
  }
  // The result is const, and a script gets a copy of it: writing id = 0 there leaves best at 7.
  const Ware* Cheapest(bool any) const { return any ? best.Get() : nullptr; }
  int Apply(const std::function<int(int)>& function) { return function(20) + 1; }
  Value Echo(Value value) { return value; }

  Ref<Ware> best = MakeRef<Ware>(7);
  OrderedMap<int, std::string> signs{{9, "a"}, {1, "b"}, {5, "c"}};
  std::function<void(int)> hook;
  Event<> opened;
};

class InterpreterTest : public EngineTest {
 protected:
  InterpreterTest() {
    ScriptApi api;
    BindValueTypes(api);
    BindEngine(api);
    // Kind is bound twice, and the argument's type picks the overload. A boolean fits neither, so
    // its error lists both.
    SCRIPT_CLASS(api, Market, Tax, Twice, Quote, Cheapest, Apply, Echo, best, signs, hook, opened)
        .Method("Kind", [](Market&, int) { return "number"; })
        .Method("Kind", [](Market&, std::string_view) { return "text"; });
    api.Types<Grade, Ware, Stall>();
    api.Names(codes::Names);
    api.Function("open", [] { Market::Instance().opened.Raise(); });
    lua->Bind(std::move(api));
    Run("market = Market.Instance; node = Node.Create('n'); stall = node:AddComponent('Stall')");
  }

  std::string Run(const std::string& code) { return lua->Compile({"case.lua", code})().ToString(); }
  void ExpectFailure(const std::string& code, const std::string& message) {
    EXPECT_THAT([&] { Run(code); }, ThrowsMessage<Error>(HasSubstr(message))) << code;
  }

  // Optional, so that a test can close the interpreter while objects that hold its functions live
  // on. The memory limit is 4 MiB.
  std::optional<Interpreter> lua{InterpreterOptions{.instructionLimit = 1'000'000, .memoryLimit = 4 << 20}};
};

TEST_F(InterpreterTest, ValuesCrossBothWays) {
  // The cases share one interpreter and run in order: the one that expects 7 must come before the
  // one that puts another Ware into best. In Lua 4 / 2 is the float 2.0, which passes as an int
  // because it is whole. localScale is read as a copy, while sample is reached in place, so a
  // write to it stays. Twice() uses its default, which makes 8 + 20 + 3 = 31.
  const std::pair<const char*, const char*> cases[] = {
      {"return market:Quote('tea')", "tea 1 0"},
      {"return market:Quote('tea', 4 / 2, Grade.Rare)", "tea 2 5"},
      {"return Market.Twice() + market:Twice(10) + Market.Tax", "31"},
      {"return market:Kind(1) .. market:Kind('1')", "numbertext"},
      {"return market:Apply(function(n) return n * 2 end)", "41"},
      {"return market:Cheapest(false)", "nil"},
      {"market:Cheapest(true).id = 0; return market.best.id", "7"},
      {"local w = Ware(8, 'x'); market.best = w; w.id = 9; return market.best", "Ware(9, x)"},
      {"stall.sample.id = 4; return stall.sample.id", "4"},
      {"stall.wares = {{id = 3, parts = {Ware{label = 'p'}}}}; return stall.wares[1].parts[1].label", "p"},
      {"local s = ''; for k, v in pairs(market.signs) do s = s .. k .. v end; return s", "9a1b5c"},
      {"local s = node.localScale; s.x = 5; return node.localScale", "Vector3(1, 1, 1)"},
      {"return 2 * Vector2(1, 2) + Vector2{y = 1} == Vector2(2, 5)", "true"},
      {"return ({[node] = 'same'})[stall:GetNode()]", "same"},
      {"local t = {}; return market:Echo(t) == t and market:Echo(node) == node and market:Echo(Ware(3)).id", "3"},
      {"local got; market.hook = function(n) got = n end; market.hook(6); return got", "6"},
      {"return codes.Ask + codes.Refused", "2"},
      {"function Market.Thrice(n) return 3 * n end; Market.Thrice = Market.Thrice; return Market.Thrice(2)", "6"},
  };
  for (const auto& [code, result] : cases) EXPECT_EQ(Run(code), result) << code;
}

TEST_F(InterpreterTest, MistakesAreErrorsWithFileAndLine) {
  // Lua's integers have 64 bits, so 1 << 31 is 2147483648 there, one more than an int can hold.
  const std::pair<const char*, const char*> cases[] = {
      {"\nmarket:Quote(1)", "case.lua:2: argument 1 of Quote: string expected, got number"},
      {"market:Quote('a', 1.5)", "1.5 is no 32-bit integer"},
      {"market:Quote('a', 1 << 31)", "is no 32-bit integer"},
      {"market:Quote('a', 1, 0, 0)", "too many arguments"},
      {"market.Quote('a')", "Market expected, got string"},
      {"node:SetParent(stall)", "Node expected, got Stall"},
      {"return stall.missing", "Stall has no member missing"},
      {"return Grade.Missing", "Grade has no member Missing"},
      {"stall.wares = {{id = 5}, {id = 'x'}}", "number expected"},
      {"local w = {}; w.parts = {w}; Ware(w)", "nested too deeply"},
      {"node:Child(3)", "case.lua:1:"},
      {"\x1bLua", "binary chunk"},
  };
  for (const auto& [code, message] : cases) ExpectFailure(code, message);
  // The first ware of the failed assignment was good, but the list is replaced as a whole or not
  // at all, so the old id is still there.
  EXPECT_EQ(Run("return stall.wares[1].id"), "1");
  EXPECT_EQ(Run("return io or os or debug or require or package or load or dofile or loadfile"), "nil");
}

TEST_F(InterpreterTest, RefusalsSayWhatToDoInstead) {
  const std::pair<const char*, const char*> cases[] = {
      {"stall.sold = function() end", "Stall.sold is an event, which cannot be set: join it with sold:Add(listener)"},
      {"market.opened = nil", "Market.opened is an event, which cannot be set: join it with opened:Add(listener)"},
      {"market.Quote = print", "Market.Quote is a method, which cannot be set"},
      {"stall.GetNode = print", "Stall.GetNode is a method, which cannot be set"},
      {"market.Tax = 4", "Market.Tax can only be read"},
      {"stall.missing = 1", "Stall has no member missing to set"},
      {"codes.Ask = 5", "codes.Ask is bound, and cannot be set"},
      {"Grade.Rare = 1", "Grade.Rare is bound, and cannot be set"},
      {"Market.Twice = print", "Market.Twice is bound, and cannot be set"},
      {"Market.Instance = market", "Market.Instance is bound, and cannot be set"},
      {"market.Quote('tea')",
       "Quote is a method: call it with ':', as object:Quote(...); the object of Quote: Market expected, got string"},
      {"market.Kind(1)",
       "Kind is a method: call it with ':', as object:Kind(...); the object of Kind: Market expected, got number"},
      {"stall.sold.Add(print)", "an event's Add, Remove and Clear are called with ':', as event:Add(listener)"},
      {"market:Kind(true)",
       "argument 1 of Kind: number expected, got boolean; or argument 1 of Kind: string expected, got boolean"},
  };
  for (const auto& [code, message] : cases) {
    EXPECT_THAT([&] { Run(code); }, ThrowsMessage<Error>(testing::StrEq(std::string("case.lua:1: ") + message)))
        << code;
  }
  EXPECT_EQ(Run("return market:Quote('tea')"), "tea 1 0");
}

TEST_F(InterpreterTest, NothingThatAScriptKeepsDangles) {
  // sample reaches into the stall, while reading wares gave the script a list of its own. Once the
  // node is gone, sample must fail, yet the second ware still gives its id 2.
  Run("sample, wares, sold = stall.sample, stall.wares, stall.sold; id = sold:Add(print); node:Destroy()");
  engine.Step();
  for (const char* code : {"return node.name", "stall:SetEnabled(false)", "sample.id = 1", "sold:Add(print)",
                           "Node.Create('child', node)", "market.best = sample"}) {
    ExpectFailure(code, "use of a destroyed");
  }
  EXPECT_EQ(Run("sold:Remove(id); return not is_alive(node) and wares[2].id"), "2");
}

TEST_F(InterpreterTest, RunawaysAreStoppedAndTheNextCallWorks) {
  // A script could catch the error with pcall and loop on, so the stop has to get past that. The
  // function f calls itself by way of C++, and this too must end in an error.
  const std::pair<const char*, const char*> cases[] = {
      {"while true do end", "case.lua:1: the script ran too long"},
      {"while true do pcall(function() while true do end end) end", "ran too long"},
      {"local x <close> = setmetatable({}, {__close = function() while true do end end}); error()", "ran too long"},
      {"setmetatable({}, {__gc = function() while true do end end})", "__gc is not allowed"},
      {"local function f() market:Apply(f) end; f()", "stack overflow"},
      {"local s = 'x'; while true do pcall(function() s = s .. s end) end", "too much memory"},
  };
  for (const auto& [code, message] : cases) {
    ExpectFailure(code, message);
    // Shows that a stopped script leaves the interpreter usable and that its spent instructions
    // are not charged to the next call.
    EXPECT_EQ(Run("local n = 0; for i = 1, 10000 do n = n + 1 end; return n"), "10000");
  }
  // The listener's error goes to the log instead of to open(). A single report shows that listener
  // and caller spend one limit; with a limit of its own, the listener would be reported again in
  // each round.
  ExpectFailure("market.opened:Add(function() while true do end end); while true do open() end", "ran too long");
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("ran too long")));
}

TEST_F(InterpreterTest, ListenersGetTheirArgumentsAndAreHarmlessAfterTheClose) {
  Run("stall.sold:Add(function(count, name) print(count, name) end); market.hook = error");
  const auto stall = lua->Find("stall").As<Handle<Stall>>();
  stall->sold.Raise(2, "tea");
  // The event and the hook still hold functions of the closed interpreter. Calling them must
  // neither print nor throw.
  lua.reset();
  stall->sold.Raise(3, "rice");
  Market::Instance().hook(1);
  EXPECT_THAT(infos.Take(), ElementsAre("2\ttea"));
}

TEST_F(InterpreterTest, ModulesOfAnAssemblyRunOnce) {
  // A module goes by its file name without folder and ending, which is why two files named
  // Same.lua clash below in spite of their folders.
  const auto assembly =
      ScriptAssembly::Write({{"a/Once.lua", "print('ran')\nreturn 5"}, {"b/Loop.lua", "import('Loop')"}});
  for (const ScriptSource& source : assembly.Read()) lua->AddModule(source);
  EXPECT_EQ(Run("return import('Once') + import('Once')"), "10");
  EXPECT_THAT(infos.Take(), ElementsAre("ran"));
  ExpectFailure("import('Loop')", "b/Loop.lua:1: the module Loop imports itself");

  // Cuts the code at each length short of the whole, the empty one included; reading must end in
  // an Error each time and not give fewer modules.
  for (size_t length = 0; length < assembly.code.size(); ++length) {
    EXPECT_THROW((ScriptAssembly{assembly.code.substr(0, length), assembly.symbols}.Read()), Error) << length;
  }
  EXPECT_THROW(ScriptAssembly::Write({{"a/Same.lua"}, {"b/Same.lua"}}), Error);
  EXPECT_THAT([] { CheckScript({"bad.lua", "\n\nend"}); }, ThrowsMessage<Error>(HasSubstr("bad.lua:3:")));
}

}  // namespace
}  // namespace qiluan
