#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "FrameWork/ui/Window.h"
#include "Hot/script/Samples.h"
#include "base/Singleton.h"
#include "engine/script/Interpreter.h"

namespace qiluan {

/// Hosts the script assembly `HotScript`, which ships in the bundles and holds the window controllers.
class ScriptRuntimeManager : public Singleton<ScriptRuntimeManager> {
 public:
  static constexpr std::string_view abDllPath = "Assets/FrameWork/Res/HotScript/HotScript.dll.bytes";
  static constexpr std::string_view abPBDPath = "Assets/FrameWork/Res/HotScript/HotScript.pdb.bytes";

  /// Loads the assembly from the bundles and runs it, unless there is a domain already. Failures are logged.
  void Init();
  /// What `Init` does once it has the two assets.
  void Load(ScriptAssembly assembly);
  /// Drops the assembly's bytes. The domain stays, since windows may still have to close.
  void Dispose();

  /// Null before `Init`.
  Interpreter* AppDomain() const { return appDomain.get(); }

  /// Calls `HotScript.TestAAA.TestHello`, if there is one.
  void Test();
  void OnHotFixLoaded() { Test(); }

  /// A new controller of the script class of that full name, or null when there is no such class.
  std::unique_ptr<Window> CreateWindow(std::string_view className);

  /// Set by the wiring: lists the client's classes for the script.
  std::function<void(ScriptApi&)> bindClient;
  bool isHot = true;  ///< Whether window controllers are script objects.
  TestDelegateMeth TestMethodDelegate;

 private:
  void LoadHotfixAssembly();
  void CompileModules();
  void RunModules();

  std::unique_ptr<Interpreter> appDomain;
  std::optional<ScriptAssembly> assembly_;
};

}  // namespace qiluan
