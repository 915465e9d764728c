/*
 * Runs code in a Lua interpreter under limits on memory and instructions, and turns its failures
 * into `Error`. `Run` is the way in: it makes a protected call in which the action works on a
 * fresh stack, and keeps what is left on top. The state passes itself to Lua as the allocator's
 * data, which is how the static callbacks find it through `Of`. Values that outlast a run are
 * references in Lua's registry, held by a `Slot` that doesn't keep the interpreter alive. The
 * state must therefore belong to a `shared_ptr`.
 */
#include "engine/script/LuaState.h"

#include <cstdlib>
#include <lua.hpp>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Strings.h"
#include "engine/script/LuaBox.h"

namespace qiluan {
namespace {

// The count grows in these steps, so a script can overrun: with a limit of 2500 it is stopped at
// 3000.
constexpr int InstructionsPerCheck = 1000;

using Action = std::function<void(lua_State*)>;

int RunAction(lua_State* lua) {
  const auto& action = *static_cast<const Action*>(lua_touserdata(lua, 1));
  // Removes the pointer, so that the action starts on an empty stack and `Run` can tell whether it
  // left a result.
  lua_pop(lua, 1);
  action(lua);
  return 0;
}

/// Adds to an error the lines that led to it.
int AddCallers(lua_State* lua) {
  constexpr int MostLevels = 12;
  const std::string failure = lua_isstring(lua, 1) ? lua_tostring(lua, 1) : "an error that is no text";
  std::string message = failure;
  lua_Debug frame;
  // Level 0 is this handler itself. It runs before the stack unwinds, so the callers can still be
  // listed.
  for (int level = 1; level <= MostLevels && lua_getstack(lua, level, &frame); ++level) {
    lua_getinfo(lua, "Sl", &frame);
    const std::string place = fmt::format("{}:{}", frame.short_src, frame.currentline);
    if (failure.starts_with(place + ':')) message = failure;  // A helper has blamed this line, its caller.
    if (frame.currentline > 0 && message.find(place) == std::string::npos) message += "\n  from " + place;
  }
  lua_pushlstring(lua, message.data(), message.size());
  return 1;
}

int Print(lua_State* lua) {
  std::vector<std::string> texts;
  for (int i = 1, count = lua_gettop(lua); i <= count; ++i) {
    texts.emplace_back(luaL_tolstring(lua, i, nullptr));
    lua_pop(lua, 1);
  }
  LogInfo("{}", Join(texts, "\t"));
  return 0;
}

/// Lua counts no instructions in a finaliser, so one could loop for ever.
int SetMetatableWithoutFinaliser(lua_State* lua) {
  lua_settop(lua, 2);
  lua_pushliteral(lua, "__gc");
  // Checking now is enough, because Lua marks a value for finalising only if `__gc` is there when
  // the metatable is set. The raw read runs no `__index` of the script.
  if (lua_istable(lua, 2) && lua_rawget(lua, 2) != LUA_TNIL) return luaL_error(lua, "__gc is not allowed");
  lua_settop(lua, 2);
  return lua_tocfunction(lua, lua_upvalueindex(1))(lua);
}

}  // namespace

/// An entry of the registry.
struct ScriptValue::Slot {
  ~Slot() {
    // Once the state is gone its registry is too, and there is nothing to release.
    if (const auto open = state.lock()) luaL_unref(open->lua_, LUA_REGISTRYINDEX, reference);
  }

  std::weak_ptr<LuaState> state;
  int reference;
  int type;
};

// `lua_newstate` already calls `Allocate`, which reads `options_` and `memory_`. `lua_` must stay
// declared after them, so that they are set by then.
LuaState::LuaState(InterpreterOptions options) : options_(options), lua_(lua_newstate(Allocate, this)) {
  if (!lua_) throw Error("no memory for a script interpreter");
  lua_sethook(lua_, CountInstructions, LUA_MASKCOUNT, InstructionsPerCheck);
  Run([this](lua_State* lua) {
    OpenLibrary(lua);
    OpenBoxes(lua);
    // With an empty stack `Run` calls no `Keep`, which needs `weak_from_this`, and that is still
    // empty during construction.
    lua_settop(lua, 0);
  });
}

LuaState::~LuaState() { lua_close(lua_); }

LuaState& LuaState::Of(lua_State* lua) {
  void* self = nullptr;
  lua_getallocf(lua, &self);
  return *static_cast<LuaState*>(self);
}

void LuaState::OpenLibrary(lua_State* lua) const {
  if (options_.wholeLibrary) return luaL_openlibs(lua);

  const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},
                                {LUA_TABLIBNAME, luaopen_table},
                                {LUA_MATHLIBNAME, luaopen_math},
                                {LUA_UTF8LIBNAME, luaopen_utf8},
                                {LUA_STRLIBNAME, luaopen_string}};
  for (const auto& [name, open] : libraries) luaL_requiref(lua, name, open, true);
  // `xpcall` and coroutines are left out because they too can run code while the instruction count is off.
  for (const char* name : {"collectgarbage", "dofile", "load", "loadfile", "warn", "xpcall"}) {
    lua_pushnil(lua);
    lua_setglobal(lua, name);
  }
  // A script draws from the engine's `Random`, so that a seeded run repeats.
  lua_getglobal(lua, LUA_MATHLIBNAME);
  lua_pushnil(lua);
  lua_setfield(lua, -2, "random");
  lua_register(lua, "pcall", ProtectedCall);
  lua_register(lua, "print", FromLua<Print>);
  lua_getglobal(lua, "setmetatable");
  lua_pushcclosure(lua, SetMetatableWithoutFinaliser, 1);
  lua_setglobal(lua, "setmetatable");
}

void* LuaState::Allocate(void* self, void* block, size_t oldSize, size_t newSize) {
  auto& state = *static_cast<LuaState*>(self);
  if (!block) oldSize = 0;  // For a new block Lua passes its kind here.
  // Only growth is checked. With a limit of 100 and 90 in use, growing a block from 20 to 35 asks
  // for 15 where 10 are left and is refused; Lua then collects garbage before it gives up.
  if (newSize > oldSize && newSize - oldSize > state.options_.memoryLimit - state.memory_) return nullptr;
  void* resized = nullptr;
  if (newSize == 0) {
    std::free(block);
  } else if (resized = std::realloc(block, newSize); !resized) {
    return nullptr;
  }
  // When a block shrinks the unsigned difference wraps round, but the sum comes out right: 100 +
  // (8 - 24) is 84.
  state.memory_ += newSize - oldSize;
  return resized;
}

void LuaState::CountInstructions(lua_State* lua, lua_Debug*) {
  LuaState& state = Of(lua);
  state.instructions_ += InstructionsPerCheck;
  if (state.instructions_ <= state.options_.instructionLimit) return;
  // From here on every instruction fails, so it is no use to catch the error.
  lua_sethook(lua, CountInstructions, LUA_MASKCOUNT, 1);
  // Level 0 is the function that the hook interrupted. `luaL_error` would name its caller.
  luaL_where(lua, 0);
  lua_pushliteral(lua, "the script ran too long and was stopped");
  lua_concat(lua, 2);
  lua_error(lua);
}

/// The script's `pcall`, which passes on a lack of memory.
int LuaState::ProtectedCall(lua_State* lua) {
  luaL_checkany(lua, 1);
  const int status = lua_pcall(lua, lua_gettop(lua) - 1, LUA_MULTRET, 0);
  if (status == LUA_ERRMEM) return lua_error(lua);
  // The results may have filled the stack, and the status still has to go in front of them: a
  // function that returns 7 and 8 gives true, 7, 8.
  luaL_checkstack(lua, 1, nullptr);
  lua_pushboolean(lua, status == LUA_OK);
  lua_insert(lua, 1);
  return lua_gettop(lua);
}

ScriptValue LuaState::Run(const Action& action) {
  if (!lua_checkstack(lua_, 3)) throw Error("the script's stack is full");
  // Only the outermost run starts a new count; nested ones add to it. If the last count passed the
  // limit, the hook still fires at every instruction and is set back here.
  if (depth_ == 0 && std::exchange(instructions_, 0) > options_.instructionLimit) {
    lua_sethook(lua_, CountInstructions, LUA_MASKCOUNT, InstructionsPerCheck);
  }
  ScriptValue result;
  Action keepingResult = [&](lua_State* lua) {
    action(lua);
    // Kept inside the protected call, since making the reference can itself run out of memory.
    if (lua_gettop(lua) > 0) result = Keep(lua, -1);
  };

  const int top = lua_gettop(lua_);
  lua_pushcfunction(lua_, AddCallers);
  lua_pushcfunction(lua_, FromLua<RunAction>);
  lua_pushlightuserdata(lua_, &keepingResult);
  ++depth_;
  const int status = lua_pcall(lua_, 1, 0, top + 1);
  --depth_;
  // Copied before `lua_settop` drops the message, after which Lua may free it.
  const std::string failure = status != LUA_OK && lua_type(lua_, -1) == LUA_TSTRING ? lua_tostring(lua_, -1) : "";
  lua_settop(lua_, top);

  if (status == LUA_ERRMEM) {
    lua_gc(lua_, LUA_GCCOLLECT);
    throw Error("the script took too much memory and was stopped");
  }
  if (status != LUA_OK) throw Error("{}", failure);
  return result;
}

ScriptValue LuaState::RunOn(const ScriptValue& value, const Action& action) {
  const auto state = value.slot_ ? value.slot_->state.lock() : nullptr;
  if (!state) return {};
  return state->Run([&](lua_State* lua) {
    Push(lua, value);
    action(lua);
  });
}

ScriptValue LuaState::Keep(lua_State* lua, int index) {
  ScriptValue value;
  if (lua_isnoneornil(lua, index)) return value;
  const int type = lua_type(lua, index);
  lua_pushvalue(lua, index);
  // `luaL_ref` pops the copy pushed above. Each call makes a reference of its own, even for a
  // value already kept, so each `Slot` can release its own.
  value.slot_.reset(new ScriptValue::Slot{Of(lua).weak_from_this(), luaL_ref(lua, LUA_REGISTRYINDEX), type});
  return value;
}

void LuaState::Push(lua_State* lua, const ScriptValue& value) {
  if (!value) return lua_pushnil(lua);
  // A reference is a mere number, and in another interpreter's registry it would name some other
  // value.
  if (value.slot_->state.lock().get() != &Of(lua)) throw Error("the value belongs to another interpreter");
  lua_rawgeti(lua, LUA_REGISTRYINDEX, value.slot_->reference);
}

int LuaState::TypeOfValue(const ScriptValue& value) {
  return value.slot_ && !value.slot_->state.expired() ? value.slot_->type : LUA_TNIL;
}

const ScriptApi& LuaState::Adopt(ScriptApi api) {
  // Held by pointer, so the addresses in `classes_` stay valid when `apis_` grows. If a type is
  // bound twice, the later class replaces the earlier one.
  const ScriptApi& kept = *apis_.emplace_back(std::make_unique<ScriptApi>(std::move(api)));
  for (const auto& [name, bound] : kept.Classes()) {
    if (bound.type) classes_[bound.type] = &bound;
  }
  return kept;
}

const ScriptClass* LuaState::ClassOf(const Type& type) const { return ValueOr(classes_, &type); }

int RaiseLuaError(lua_State* lua, std::string_view message) {
  // The message goes in as an argument, so a percent sign in it isn't taken for a format.
  return luaL_error(lua, "%s", std::string(message).c_str());
}

}  // namespace qiluan
