/*
 * Runs a Lua scenario against a client and a server in one process. `Play` gives an interpreter
 * the functions that the `Bind` helpers register, compiles the file, starts the session and calls
 * the script. Those functions share a `Stage`, which holds the session and the captured error
 * lines. `RunScenario` turns an exception, and the errors still captured at the end, into its list
 * of problems. `GlobalNames` builds the same sets of functions without a session, just to list
 * their names.
 */
#include "play/Scenario.h"

#include <unistd.h>

#include <limits>

#include "FrameWork/res/ResourceManager.h"
#include "Hot/script/ScriptModule.h"
#include "Hot/script/ScriptRuntimeManager.h"
#include "app/Features.h"
#include "base/Containers.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "engine/draw/Screenshot.h"
#include "engine/input/Gestures.h"
#include "engine/script/ScriptApi.h"
#include "engine/ui/Screen.h"
#include "platform/Device.h"
#include "play/Controls.h"
#include "play/EnterGame.h"
#include "play/Survey.h"

namespace qiluan::play {
namespace {

/// Two frames hold a fixed step, in which replies are dispatched.
constexpr double DeliveryTime = 2 * Engine::FrameTime;

/// Reaches the scenario as a plain table.
using Table = OrderedMap<std::string, Value>;
using OptionalPath = std::optional<std::string>;

/// The state that a scenario's functions work on.
struct Stage {
  // Declared before the session, so it is destroyed after it and can still capture what the
  // session logs while shutting down.
  LogCapture errors{LogLevel::Error};
  std::optional<Session> session;
};

/// A control, `{window, field}`, or a `Vector2` on the screen.
Vector2 PointOf(const ScriptValue& place) {
  // Lua counts from 1, so `{window, field}` has the window at 1 and the field's path at 2.
  if (place.IsTable()) return ReachablePoint(FindControl(place[1].As<Value>(), place[2].As<std::string>()));
  const auto value = place.As<Value>();
  if (const auto point = value.AsRecord<Vector2>()) return *point;
  return ReachablePoint(FindControl(value));
}

/// "Enter", "A", "Ctrl+V".
KeyInput ParseKey(std::string_view name) {
  KeyInput input;
  for (const std::string_view part : Split(name, '+')) {
    if (part == "Ctrl") {
      input.control = true;
    } else if (part == "Shift") {
      input.shift = true;
    } else {
      // Any part that is not a modifier is parsed as the key: "Ctrl+V" sets `control`, then `key`
      // from "V". Should a name hold two such parts, the later one overwrites the earlier.
      View::Of(input.key).Parse(part);
    }
  }
  return input;
}

// The second number in statm is the resident size in pages, hence the factor: 500 pages of 4096
// bytes give 2000. If the file can't be read, both counts stay 0 and so does the result.
int ResidentKilobytes() {
  std::ifstream sizes("/proc/self/statm");
  int64_t totalPages = 0;
  int64_t residentPages = 0;
  sizes >> totalPages >> residentPages;
  return SaturateToInt(residentPages * sysconf(_SC_PAGESIZE) / 1024);
}

Table Stats() {
  Interpreter* script = ScriptRuntimeManager::Instance().AppDomain();
  // There may be no interpreter, for instance before the client has set one up; its memory then
  // counts as 0.
  const int scriptKilobytes = script ? static_cast<int>(script->MemoryInUse() / 1024) : 0;
  return {{"nodes", Engine::Current().GetScene().NodeCount()},
          {"routines", Engine::Current().Routines().Count()},
          {"listeners", AnyEvent::ListenerCount()},
          {"assets", static_cast<int>(ResourceManager::Instance().mAssetDic.size())},
          {"script_kb", scriptKilobytes},
          {"rss_kb", ResidentKilobytes()}};
}

void BindControls(ScriptApi& api) {
  // Each takes a control, or an owner and a path.
  const auto onControl = [&api](std::string_view name, auto action) {
    // `action` is captured by value because the bound function outlives this call. A missing path
    // becomes "", so the owner itself names the control.
    api.Function(name, [action](const Value& owner, const OptionalPath& path) {
      return action(FindControl(owner, path.value_or("")));
    });
  };
  // Bound twice under one name, as a bare point and as a control; the entries are overloads.
  // `type_into` below does the same for a path and for a field.
  api.Function("tap", [](Vector2 point) { Tap(point); });
  onControl("tap", [](Node& node) { Tap(node); });
  onControl("point", ReachablePoint);
  onControl("scroll", ScrollIntoView);
  onControl("text", ShownText);
  onControl("is_shown", [](Node& node) { return node.IsActiveInHierarchy(); });
  onControl("rect", [](Node& node) {
    const Rect rect = ScreenRect(node);
    return std::vector<float>{rect.min.x, rect.min.y, rect.max.x, rect.max.y};
  });
  api.Function("find",
               [](const Value& owner, const OptionalPath& path) { return FindField(owner, path.value_or("")); });
  api.Function("type_into", [](const Value& owner, std::string_view path, std::string_view text) {
    TypeInto(FindControl(owner, path), text);
  });
  api.Function("type_into", [](Handle<Object> field, std::string_view text) { TypeInto(FindControl(field), text); });
  api.Function("drag", [](const ScriptValue& from, const ScriptValue& to) {
    // Resolved in its own statement because C++ leaves the order of evaluating arguments open;
    // this way a bad `from` is reported before a bad `to`.
    const Vector2 start = PointOf(from);
    Drag(start, PointOf(to));
  });
  api.Function("key", [](std::string_view name) { PressKey(ParseKey(name)); });
  api.Function("write", [](std::string text) { Perform(TextInput{std::move(text)}); });
  api.Function("press", [](Vector2 point) { Perform(PointerInput{PointerAction::Press, point}); });
  api.Function("move", MoveMouse);
  api.Function("release", [](Vector2 point) { Perform(PointerInput{PointerAction::Release, point}); });
  api.Function("wheel", [](float notches) { Perform(WheelInput{{0, notches}}); });
}

void BindSurvey(ScriptApi& api) {
  api.Function("controls", ReachableControls);
  api.Function("dead_buttons", DeadButtons);
  api.Function("shown_windows", ShownWindows);
  api.Function("all_windows", WindowsWithTemplates);
}

void BindSession(ScriptApi& api, Stage& stage) {
  // The optional is still empty while the functions are bound. They hold a reference to it and
  // look inside only when called, by which time `Play` has filled it.
  auto& session = stage.session;
  api.Function("wait", [](double seconds) { Engine::Current().Run(seconds); });
  // The server's clock is the client's, so both see the hours pass.
  api.Function("pass_hours", [](double hours) {
    // Written as a negation so that NaN is refused too; `hours < 0` would let it through.
    if (!(hours >= 0)) throw Error("pass_hours takes hours from 0 up, not {}", hours);
    // The leap takes seconds, so 1.5 hours become 5400. The short run afterwards lets replies that
    // have fallen due be dispatched before the script goes on.
    Engine::Current().Leap(hours * 3600);
    Engine::Current().Run(DeliveryTime);
  });
  api.Function("is_open", [](std::string_view window) { return bool(FindWindow(window)); });
  api.Function("wait_for",
               [&](std::string_view window) { session->WaitUntil(window, [&] { return bool(FindWindow(window)); }); });
  api.Function("enter_game", [&] { EnterGame(*session); });
  api.Function("restart", [&] { session->Restart(); });
  api.Function("has_quit", [] { return Device::Instance().IsQuitRequested(); });

  api.Function("reply", [&](int op, int sub, const Value& value) {
    // Running on for `DeliveryTime` means that the client has had a fixed step to handle the
    // message by the time the script's next line runs.
    session->Server().Reply({op, sub, value});
    Engine::Current().Run(DeliveryTime);
  });
  api.Function("feed", [&](std::string_view bytes) {
    session->Server().Feed(bytes);
    Engine::Current().Run(DeliveryTime);
  });
  api.Function("stop_server", [&] { session->Server().Stop(); });
  api.Function("start_server", [&] { session->Server().Start(); });
  api.Function("demand_real_name", [&](bool on) { session->Server().GetWorld().asksRealName = on; });

  api.Function("sent", [&] {
    std::vector<Table> messages;
    // Taking empties the record, so each call gives only the messages sent since the one before.
    for (const auto& [op, sub, value] : session->TakeSent())
      messages.push_back({{"op", op}, {"sub", sub}, {"value", value}});
    return messages;
  });
  api.Function("toasts", [&] { return session->TakeToasts(); });
  // Errors taken here no longer count against the scenario; those left behind are reported by
  // `RunScenario`. A script that expects an error therefore has to read it.
  api.Function("errors", [&] { return stage.errors.Take(); });
  api.Function("shot", [](const std::string& path, std::optional<int> width, std::optional<int> height) {
    WriteFile(path, CaptureScreen(width.value_or(1280), height.value_or(720)).ToPng());
  });
  api.Function("draw", [&] { session->Draw(); });
  api.Function("stats", Stats);
}

ScriptApi ClientApi() {
  ScriptApi api;
  BindScriptHost(api);
  BindFeatures(api);
  return api;
}

ScriptApi ScenarioApi(Stage& stage) {
  ScriptApi api = ClientApi();
  BindControls(api);
  BindSurvey(api);
  BindSession(api, stage);
  return api;
}

void Play(const std::filesystem::path& file, const SessionOptions& options, Stage& stage) {
  // One gibibyte. The instruction limit is at its maximum, so a long scenario isn't cut short by
  // it.
  constexpr size_t MemoryLimit = size_t{1} << 30;
  Interpreter lua(
      {.wholeLibrary = true, .instructionLimit = std::numeric_limits<int64_t>::max(), .memoryLimit = MemoryLimit});
  lua.Bind(ScenarioApi(stage));
  // Puts the scenario's own folder at the front of the search path: for /tests/a.lua, `require
  // "b"` tries /tests/b.lua first.
  const ScriptValue package = lua.Find("package");
  const std::string beside = (std::filesystem::absolute(file).parent_path() / "?.lua;").string();
  package.Set("path", View::Of(beside + package["path"].ToString()));
  // Lua's random numbers follow the session's seed, so that a run can be repeated.
  lua.Find("math.randomseed")(static_cast<int64_t>(options.seed));

  // Compiled before the session starts, so a syntax error ends the run without starting a client.
  // The session lives in `stage` and so outlives the interpreter, whose functions refer to it.
  const ScriptValue scenario = lua.Compile({file.string(), ReadFile(file)});
  stage.session.emplace(options);
  scenario();
}

}  // namespace

// An exception from the script or the session becomes the first problem. The session is reset
// before the errors are taken, so that those logged during shutdown are counted as well.
std::vector<std::string> RunScenario(const std::filesystem::path& file, const SessionOptions& options) {
  std::vector<std::string> problems;
  Stage stage;
  try {
    Play(file, options, stage);
  } catch (const std::exception& failure) {
    problems.emplace_back(failure.what());
  }
  stage.session.reset();
  for (const std::string& line : stage.errors.Take()) problems.push_back("unread error: " + line);
  return problems;
}

std::vector<std::string> GlobalNames(bool ofScenario) {
  Stage stage;
  const ScriptApi api = ofScenario ? ScenarioApi(stage) : ClientApi();
  // These two are listed by hand, as they are in neither of the tables read below.
  std::vector<std::string> names{"import", "is_alive"};
  for (const auto& [name, bound] : api.Classes()) names.push_back(name);
  for (const auto& [name, overloads] : api.Functions()) names.push_back(name);
  return names;
}

}  // namespace qiluan::play
