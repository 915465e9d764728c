#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/ScriptAssembly.h"
#include "engine/script/ScriptValue.h"

namespace qiluan {

class LuaState;
class ScriptApi;

struct InterpreterOptions {
  /// Whether the script is trusted with all of Lua's library, files and processes included.
  bool wholeLibrary = false;
  /// For one call from C++, with all that it leads to.
  int64_t instructionLimit = 20'000'000;
  size_t memoryLimit = size_t{64} << 20;
};

/// One Lua state: its modules, its globals and the C++ that it may call. Failures are thrown as an `Error`.
class Interpreter {
 public:
  explicit Interpreter(InterpreterOptions options = {});
  ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  /// Sets the globals that `api` lists.
  void Bind(ScriptApi api);

  /// The source as a function. Compiled Lua is refused.
  ScriptValue Compile(const ScriptSource& source);
  /// Compiles the source, for `Import` and the script's `import` to run.
  void AddModule(const ScriptSource& source);
  std::vector<std::string> ModuleNames() const;
  /// What the module returned; it runs on the first call.
  ScriptValue Import(std::string_view name);

  ScriptValue Globals();
  /// The value at a path such as "HotScript.TestAAA", or nil.
  ScriptValue Find(std::string_view path);
  /// An empty table that falls back on `prototype`, if there is one, for what it lacks.
  ScriptValue NewTable(const ScriptValue& prototype = {});

  /// In bytes, after collecting the garbage.
  size_t MemoryInUse();

 private:
  struct Module {
    enum class Stage { Compiled, Started, Done } stage;
    ScriptValue value;  ///< Its code, and then its result.
  };

  std::shared_ptr<LuaState> state_;
  std::map<std::string, Module, std::less<>> modules_;
};

}  // namespace qiluan
