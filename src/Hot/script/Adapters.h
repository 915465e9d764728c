#pragma once

#include <memory>

#include "FrameWork/ui/Window.h"
#include "Hot/script/Samples.h"
#include "Hot/script/ScriptProxy.h"

// An adaptor's proxy stands in for a script object where the client expects one of its own classes. `Register` shows
// the script that class, and a way to get a proxy. The script object finds its proxy in `self.base`.

namespace qiluan {

class ScriptApi;

/// Script classes that derive from `TestClassBaseAAA`.
struct InHerinstanceAdapter {
  class Adapter final : public TestClassBaseAAA, public ScriptProxy {
   public:
    using ScriptProxy::ScriptProxy;

    int Value() override;
    void TestVirtual(const std::string& str) override;
  };

  static void Register(ScriptApi& api);
};

/// Script classes that are routines: `MoveNext` does a step, and `Current` says how many seconds to wait after it.
struct ScriptCoroutineAdapter {
  class Adapter final : public ScriptProxy {
   public:
    using ScriptProxy::ScriptProxy;

    ScriptValue Current() { return Forward("Current"); }
    void Dispose() { Forward("Dispose"); }
    /// Whether there is a further value.
    bool MoveNext() { return Forward("MoveNext").IsTrue(); }
    void Reset() { Forward("Reset"); }
  };

  /// Steps it to its end, and disposes of it.
  static Routine Run(Adapter steps);
  static void Register(ScriptApi& api);
};

/// Script classes that are components.
struct ScriptBehaviourAdapter {
  class Adapter final : public Component, public ScriptProxy {
   public:
    using ScriptProxy::ScriptProxy;
    using ScriptProxy::SetScriptInstance;

    std::string ToString() { return Override("ToString").value_or(ScriptInstance()).ToString(); }

   private:
    void Awake() override { Forward("Awake"); }
    void Start() override { Forward("Start"); }
    void Update() override { Forward("Update"); }
  };

  static void Register(ScriptApi& api);
};

/// Script classes that are window controllers.
struct WindowAdapter {
  class Adapter final : public Window, public ScriptProxy {
   public:
    using ScriptProxy::ScriptProxy;

    void OnAwake(const Value& param) override;
    void OnShow(const Value& param) override { Forward("OnShow", param); }
    void OnUpdate() override { Forward("OnUpdate"); }
    void OnEscape() override { Forward("OnEscape"); }
    void OnClose() override;
    void OnHide() override { Forward("OnHide"); }
  };

  static std::unique_ptr<Adapter> Create(const ScriptValue& instance);
  static void Register(ScriptApi& api);
};

}  // namespace qiluan
