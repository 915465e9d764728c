/*
 * Each operation passes `LuaState::RunOn` a function that takes this value to be at stack index 1
 * and pushes its operands above it.
 */
#include "engine/script/ScriptValue.h"

#include <lua.hpp>

#include "engine/script/LuaConversion.h"
#include "engine/script/LuaState.h"

namespace qiluan {

ScriptValue::operator bool() const { return LuaState::TypeOfValue(*this) != LUA_TNIL; }

// Only a boolean needs its content read; 0 and an empty string are true, as in Lua.
bool ScriptValue::IsTrue() const { return LuaState::TypeOfValue(*this) == LUA_TBOOLEAN ? As<bool>() : bool(*this); }

bool ScriptValue::IsTable() const { return LuaState::TypeOfValue(*this) == LUA_TTABLE; }

ScriptValue ScriptValue::operator[](std::string_view name) const {
  return LuaState::RunOn(*this, [&](lua_State* lua) {
    PushText(lua, name);
    lua_gettable(lua, 1);
  });
}

ScriptValue ScriptValue::operator[](int index) const {
  return LuaState::RunOn(*this, [&](lua_State* lua) { lua_geti(lua, 1, index); });
}

void ScriptValue::Set(std::string_view name, View value) const {
  LuaState::RunOn(*this, [&](lua_State* lua) {
    PushText(lua, name);
    PushCopy(lua, value);
    // Takes the value from the top and the key from below it, so the key is pushed first.
    lua_settable(lua, 1);
  });
}

ScriptValue ScriptValue::Call(std::span<const View> arguments) const {
  return LuaState::RunOn(*this, [&](lua_State* lua) {
    for (const View& argument : arguments) PushCopy(lua, argument);
    lua_call(lua, static_cast<int>(arguments.size()), 1);
  });
}

void ScriptValue::Read(View target) const {
  LuaState::RunOn(*this, [&](lua_State* lua) { ReadInto(lua, 1, target); });
}

std::string ScriptValue::ToString() const {
  std::string text = "nil";
  // The returned pointer belongs to a string on the Lua stack, so it is copied before that string
  // can be popped.
  LuaState::RunOn(*this, [&](lua_State* lua) { text = luaL_tolstring(lua, 1, nullptr); });
  return text;
}

}  // namespace qiluan
