/*
 * Loads the script assembly and runs it in one interpreter. `Init` reads the two assets and passes
 * them to `Load`, which compiles the modules, binds the native classes, imports the modules and
 * calls the script's test. `CreateWindow` later finds its classes in that same domain.
 */
#include "Hot/script/ScriptRuntimeManager.h"

#include "FrameWork/res/ResourceManager.h"
#include "Hot/script/Adapters.h"
#include "Hot/script/ScriptModule.h"
#include "base/Error.h"
#include "engine/assets/TextAsset.h"
#include "engine/script/ScriptApi.h"

namespace qiluan {
namespace {

/// It makes the globals that the other modules use, and so runs before them.
constexpr std::string_view LibraryModule = "Window";

std::optional<std::string> LoadBytes(std::string_view path) {
  const auto asset = ResourceManager::Instance().LoadResource<TextAsset>(path);
  if (!asset) return std::nullopt;
  // Copied before the release, after which the asset may be gone.
  std::string bytes = asset->bytes;
  ResourceManager::Instance().ReleaseResource(path);
  return bytes;
}

}  // namespace

void ScriptRuntimeManager::Init() {
  if (!appDomain) LoadHotfixAssembly();
}

void ScriptRuntimeManager::LoadHotfixAssembly() {
  // The domain exists from here on even if an asset turns out to be missing, so a further `Init`
  // does not try again.
  appDomain = std::make_unique<Interpreter>();
  auto code = LoadBytes(abDllPath);
  auto symbols = LoadBytes(abPBDPath);
  if (!code) return LogError("The script assembly is missing: {}", abDllPath);
  if (!symbols) return LogError("The script's symbol file is missing: {}", abPBDPath);
  Load({std::move(*code), std::move(*symbols)});
}

void ScriptRuntimeManager::Load(ScriptAssembly assembly) {
  // For callers that come here without `Init`.
  if (!appDomain) appDomain = std::make_unique<Interpreter>();
  assembly_ = std::move(assembly);
  Guarded("Loading the script assembly", [&] { CompileModules(); });

  // Binding must precede `RunModules`, because a module's top-level code runs on import and may
  // already use these classes.
  ScriptApi api;
  BindScriptHost(api);
  if (bindClient) bindClient(api);
  appDomain->Bind(std::move(api));

  RunModules();
  Test();
}

void ScriptRuntimeManager::CompileModules() {
  for (const ScriptSource& source : assembly_->Read()) {
    Guarded("Compiling a script", [&] { appDomain->AddModule(source); });
  }
}

void ScriptRuntimeManager::RunModules() {
  auto names = appDomain->ModuleNames();
  // Moves the library to the front and keeps the others in order: A, Window, B becomes Window, A,
  // B.
  std::ranges::stable_partition(names, [](std::string_view name) { return name == LibraryModule; });
  for (const std::string& name : names) Guarded("The script " + name, [&] { appDomain->Import(name); });
}

void ScriptRuntimeManager::Dispose() {
  assembly_.reset();
  LogInfo("The script host is released");
}

void ScriptRuntimeManager::Test() {
  if (appDomain) Guarded("The script's test", appDomain->Find("HotScript.TestAAA.TestHello"));
}

std::unique_ptr<Window> ScriptRuntimeManager::CreateWindow(std::string_view className) {
  // Without a domain the class stays empty, and the result is null as for an unknown name.
  const ScriptValue scriptClass = appDomain ? appDomain->Find(className) : ScriptValue();
  return scriptClass ? WindowAdapter::Create(appDomain->NewTable(scriptClass)) : nullptr;
}

}  // namespace qiluan
