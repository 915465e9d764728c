/*
 * Lets script objects stand in for native ones. The `Register` functions list native classes and
 * calls on the `ScriptApi`, and some of these calls wrap a script instance in a proxy. Native
 * calls reach the proxy's virtual methods, which try the script's method and, where the client has
 * its own, fall back to that. Window proxies are made from the native side, through `Create`.
 */
#include "Hot/script/Adapters.h"

#include "engine/script/ScriptApi.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

namespace qiluan {
namespace {

template <class Proxy>
std::unique_ptr<Proxy> MakeProxy(const ScriptValue& instance) {
  auto proxy = std::make_unique<Proxy>(instance);
  // Set before the proxy is handed on, so that script methods called through it can already use
  // `self.base`.
  instance.Set("base", View::Of(*proxy));
  return proxy;
}

}  // namespace

int InHerinstanceAdapter::Adapter::Value() {
  // When the script's `Value` calls its base, this runs again while the first call is in progress.
  // `Override` then gives nothing and the native 0 is returned, instead of an endless recursion.
  const auto value = Override("Value");
  return value ? value->As<int>() : TestClassBaseAAA::Value();
}

void InHerinstanceAdapter::Adapter::TestVirtual(const std::string& str) {
  if (!Override("TestVirtual", str)) TestClassBaseAAA::TestVirtual(str);
}

void InHerinstanceAdapter::Register(ScriptApi& api) {
  SCRIPT_CLASS(api, TestClassBaseAAA, Value, TestVirtual).Static("Derive", [](const ScriptValue& instance) {
    const Ref<TestClassBaseAAA> proxy = MakeRef<Adapter>(instance);
    instance.Set("base", View::Of(proxy));
    return proxy;
  });
}

// Taken by value, so that the proxy lives in the coroutine's frame across the waits. A `Current`
// of 0.5 puts half a second before the next `MoveNext`.
Routine ScriptCoroutineAdapter::Run(Adapter steps) {
  while (steps.MoveNext()) co_await Seconds(steps.Current().As<double>());
  steps.Dispose();
}

void ScriptCoroutineAdapter::Register(ScriptApi& api) {
  api.Class<Component>().Method("StartRoutine", [](Component& host, const ScriptValue& instance) {
    return host.StartRoutine(Run(Adapter(instance)));
  });
}

void ScriptBehaviourAdapter::Register(ScriptApi& api) {
  api.Class<Node>().Method("AddScript", [](Node& node, const ScriptValue& instance) -> Component& {
    return node.Attach(MakeProxy<Adapter>(instance));
  });
}

void WindowAdapter::Adapter::OnAwake(const Value& param) {
  if (!Override("OnAwake", param)) Window::OnAwake(param);
}

void WindowAdapter::Adapter::OnClose() {
  if (!Override("OnClose")) Window::OnClose();
}

std::unique_ptr<WindowAdapter::Adapter> WindowAdapter::Create(const ScriptValue& instance) {
  return MakeProxy<Adapter>(instance);
}

void WindowAdapter::Register(ScriptApi& api) {
  SCRIPT_CLASS(api, Window, OnAwake, OnClose, IsClosed, AddButtonClickListener, AddToggleChanageListener,
               ChangeImgSprite, SetInitSize);
}

}  // namespace qiluan
