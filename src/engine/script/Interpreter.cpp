/*
 * Loads Lua source, runs modules on demand and sets the globals through which scripts reach C++.
 * All work on the Lua stack goes through LuaState::Run. A module is compiled when added and run at
 * its first import, after which its result replaces its code.
 */
#include "engine/script/Interpreter.h"

#include <lua.hpp>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Strings.h"
#include "engine/script/LuaCalls.h"
#include "engine/script/LuaState.h"

namespace qiluan {

Interpreter::Interpreter(InterpreterOptions options) : state_(std::make_shared<LuaState>(options)) {
  ScriptApi api;
  // The lambda keeps `this`, which holds because an interpreter can be neither copied nor moved.
  api.Function("import", [this](std::string_view name) { return Import(name); });
  Bind(std::move(api));
}

Interpreter::~Interpreter() = default;

void Interpreter::Bind(ScriptApi api) {
  // The Lua closures made below store addresses of these classes and functions, so they must be
  // taken from the copy that the state keeps, not from the argument.
  const ScriptApi& kept = state_->Adopt(std::move(api));
  state_->Run([&](lua_State* lua) {
    for (const auto& [name, bound] : kept.Classes()) {
      PushClass(lua, name, bound);
      lua_setglobal(lua, name.c_str());
    }
    for (const auto& function : kept.Functions()) {
      PushOverloads(lua, function);
      lua_setglobal(lua, function.first.c_str());
    }
  });
}

ScriptValue Interpreter::Compile(const ScriptSource& source) {
  return state_->Run([&](lua_State* lua) {
    // The leading '@' tells Lua that the name is a file, which its messages then show with the
    // line.
    const std::string name = '@' + source.file;
    if (luaL_loadbufferx(lua, source.text.data(), source.text.size(), name.c_str(), "t") != LUA_OK) lua_error(lua);
  });
}

void Interpreter::AddModule(const ScriptSource& source) {
  // Adding a name again replaces the module, and the next import runs the new code.
  modules_[ModuleName(source.file)] = {Module::Stage::Compiled, Compile(source)};
}

std::vector<std::string> Interpreter::ModuleNames() const {
  std::vector<std::string> names;
  for (const auto& [name, module] : modules_) names.push_back(name);
  return names;
}

ScriptValue Interpreter::Import(std::string_view name) {
  Module* module = FindValue(modules_, name);
  if (!module) throw Error("there is no module {}", name);
  if (module->stage == Module::Stage::Started) throw Error("the module {} imports itself, or has failed", name);
  if (module->stage == Module::Stage::Compiled) {
    // Marked before the call: if A imports B and B imports A, the second import of A finds it
    // started and throws. When the code throws, the mark stays and later imports fail too.
    module->stage = Module::Stage::Started;
    *module = {Module::Stage::Done, module->value()};
  }
  return module->value;
}

ScriptValue Interpreter::Globals() {
  return state_->Run([](lua_State* lua) { lua_pushglobaltable(lua); });
}

ScriptValue Interpreter::Find(std::string_view path) {
  ScriptValue found = Globals();
  // The path "HotScript.TestAAA" reads the global HotScript and then its entry TestAAA.
  for (const std::string_view name : Split(path, '.')) found = found[name];
  return found;
}

ScriptValue Interpreter::NewTable(const ScriptValue& prototype) {
  return state_->Run([&](lua_State* lua) {
    lua_newtable(lua);
    if (!prototype) return;
    // A separate metatable carries the fallback, so writes to the new table leave the prototype as
    // it was.
    lua_newtable(lua);
    LuaState::Push(lua, prototype);
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
  });
}

size_t Interpreter::MemoryInUse() {
  state_->Run([](lua_State* lua) {
    // What has a finaliser is freed by the collection after the one that finalises it.
    lua_gc(lua, LUA_GCCOLLECT);
    lua_gc(lua, LUA_GCCOLLECT);
  });
  return state_->MemoryInUse();
}

}  // namespace qiluan
