/*
 * Wires the script host into the client. `RegisterScriptHost` registers the sample components,
 * gives `UIManager` its two hooks for script windows, and adds the feature whose steps start and
 * dispose of the runtime manager. `BindScriptHost` is not among that feature's bindings:
 * `ScriptRuntimeManager::Load` calls it directly, ahead of the client's own.
 */
#include "Hot/script/ScriptModule.h"

#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/UIManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "Hot/script/Adapters.h"
#include "Hot/script/ScriptRuntimeManager.h"
#include "engine/script/EngineBindings.h"
#include "engine/script/ScriptApi.h"

namespace qiluan {
namespace {

void RegisterScriptTypes() { RegisterTypes<TesA, TestLoad, TestMap, UILookTest>(); }

void BindWindows(ScriptApi& api) {
  auto tools = SCRIPT_CLASS(api, UIManagerTools, Open, Close);
// Expands once per window, so a new entry in `FOR_EACH_WINDOW` is bound without a change here;
// `UIManagerTools` must have both operations it names.
#define BIND_OPERATIONS(name, layer, open, close) \
  tools.Method(#open, &UIManagerTools::open).Method(#close, &UIManagerTools::close);
  FOR_EACH_WINDOW(BIND_OPERATIONS)
#undef BIND_OPERATIONS

  SCRIPT_CLASS(api, UIManager, OpenWindows, RegisteredNames)
      .Method("FindWindowByName", &UIManager::FindWindowByName<Window>);
}

}  // namespace

void BindScriptHost(ScriptApi& api) {
  InHerinstanceAdapter::Register(api);
  ScriptCoroutineAdapter::Register(api);
  ScriptBehaviourAdapter::Register(api);
  WindowAdapter::Register(api);
  BindValueTypes(api);

  SCRIPT_CLASS(api, ScriptRuntimeManager, TestMethodDelegate);
  SCRIPT_CLASS(api, TestCallBangDing, RunTestA);
  SCRIPT_CLASS(api, TestClassBase, TestVirtual).Property("Value", &TestClassBase::Value, &TestClassBase::SetValue);
  SCRIPT_CLASS(api, TestConfigTable, TestLoadConfig);
  api.Types<TestClassBB, ScriptRuntimeTest>();
}

void RegisterScriptHost() {
  RegisterScriptTypes();
  // Asks the manager at each call, so a later change of its `isHot` still counts.
  UIManager::Instance().isHot = [] { return ScriptRuntimeManager::Instance().isHot; };
  UIManager::Instance().makeHotWindow = [](const std::string& className) {
    // Null when the script has no class of that name.
    return ScriptRuntimeManager::Instance().CreateWindow(className);
  };
  FeatureRegistry::Instance()
      .Add("script")
      .Bind(BindWindows)
      .BeforeLogin(1, [] { ScriptRuntimeManager::Instance().Init(); })
      .AtRootShutdown(2, [] { ScriptRuntimeManager::Instance().Dispose(); });
}

}  // namespace qiluan
