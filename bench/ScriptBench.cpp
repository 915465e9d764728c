/*
 * Times the crossing from C++ into Lua and back. The empty call gives the base cost, to be
 * subtracted from the other two.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/script/EngineBindings.h"
#include "engine/script/Interpreter.h"
#include "engine/script/ScriptApi.h"

namespace qiluan {
namespace {

/// One call from C++ into a script function with this body.
void CallScript(benchmark::State& state, const std::string& body) {
  const Engine engine;
  Interpreter lua;
  ScriptApi api;
  BindValueTypes(api);
  BindEngine(api);
  lua.Bind(std::move(api));
  // The trailing call runs the chunk once, which creates the node and returns the inner function.
  // The loop calls only that function, so `Node.Create` is not timed.
  const ScriptValue function =
      lua.Compile({"bench.lua", "local node = Node.Create('n'); return function() " + body + " end"})();
  for (auto _ : state) function();
}

BENCHMARK_CAPTURE(CallScript, , "")->Name("script/empty-call");
BENCHMARK_CAPTURE(CallScript, , "node.name = node.name")->Name("script/member");
BENCHMARK_CAPTURE(CallScript, , "node:SetActive(true)")->Name("script/method");

}  // namespace
}  // namespace qiluan
