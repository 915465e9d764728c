#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/script/Interpreter.h"
#include "engine/script/ScriptApi.h"

struct lua_State;
struct lua_Debug;

// Private to this folder. Lua is built as C++, so its errors unwind our frames like any exception.

namespace qiluan {

/// Owns a `lua_State`, keeps it within its limits, and is the only way from C++ into it.
class LuaState : public std::enable_shared_from_this<LuaState> {
 public:
  explicit LuaState(InterpreterOptions options);
  ~LuaState();
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;

  static LuaState& Of(lua_State* lua);

  /// Runs `action` on an empty stack, and gives what it leaves on top. A Lua error comes out as an `Error`.
  ScriptValue Run(const std::function<void(lua_State*)>& action);
  /// As `Run`, with `value` on the stack; does nothing when that is nil.
  static ScriptValue RunOn(const ScriptValue& value, const std::function<void(lua_State*)>& action);

  static ScriptValue Keep(lua_State* lua, int index);
  static void Push(lua_State* lua, const ScriptValue& value);
  /// One of `LUA_TNIL` and its relatives.
  static int TypeOfValue(const ScriptValue& value);

  /// What is bound stays until the state has closed, since the script's functions point into it.
  const ScriptApi& Adopt(ScriptApi api);
  const ScriptClass* ClassOf(const Type& type) const;
  const std::map<const Type*, const ScriptClass*>& Classes() const { return classes_; }

  size_t MemoryInUse() const { return memory_; }

 private:
  friend struct ScriptValue::Slot;

  static void* Allocate(void* self, void* block, size_t oldSize, size_t newSize);
  static void CountInstructions(lua_State* lua, lua_Debug*);
  static int ProtectedCall(lua_State* lua);
  void OpenLibrary(lua_State* lua) const;

  InterpreterOptions options_;
  size_t memory_ = 0;
  int64_t instructions_ = 0;  ///< Since the outermost `Run` began.
  int depth_ = 0;
  std::vector<std::unique_ptr<ScriptApi>> apis_;
  std::map<const Type*, const ScriptClass*> classes_;
  lua_State* lua_;
};

/// Raises a Lua error at the script's current line.
int RaiseLuaError(lua_State* lua, std::string_view message);

/// Makes `Function` fit to be called by Lua, which can't tell what a C++ exception says.
template <int (*Function)(lua_State*)>
int FromLua(lua_State* lua) {
  try {
    return Function(lua);
  } catch (const std::exception& failure) {
    return RaiseLuaError(lua, failure.what());
  }
}

}  // namespace qiluan
