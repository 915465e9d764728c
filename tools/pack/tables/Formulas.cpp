#include "pack/tables/Formulas.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Strings.h"

namespace qiluan {
namespace {

/// Content must be the same at every run, so there is no clock, no file and no chance.
constexpr std::string_view Prelude = R"(
  io, os, dofile, loadfile, require, package, math.random = nil
  function split(text, separator)
    local fields = {}
    if text == nil or text == "" then return fields end
    for field in (text .. separator):gmatch("(.-)%" .. separator) do fields[#fields + 1] = tonumber(field) or field end
    return fields
  end
  function captures(text, pattern)
    local found = {}
    for capture in text:gmatch(pattern) do found[#found + 1] = capture end
    return table.concat(found, "\t")
  end
)";

void PushCell(lua_State* state, std::string_view cell) {
  if (const auto whole = TryParse<int64_t>(cell)) {
    lua_pushinteger(state, *whole);
  } else if (const auto fraction = TryParse<double>(cell)) {
    lua_pushnumber(state, *fraction);
  } else if (cell == "true" || cell == "false") {
    lua_pushboolean(state, cell == "true");
  } else {
    lua_pushlstring(state, cell.data(), cell.size());
  }
}

void PushRow(lua_State* state, const Cells& cells) {
  lua_createtable(state, 0, static_cast<int>(cells.size()));
  for (const auto& [column, cell] : cells) {
    PushCell(state, cell);
    lua_setfield(state, -2, column.c_str());
  }
}

/// A whole number has no ".0", so that it fits an integer column however it was computed.
std::string TextAt(lua_State* state, int index) {
  if (lua_isnoneornil(state, index)) return "";
  int isWhole = 0;
  const lua_Integer whole = lua_tointegerx(state, index, &isWhole);
  if (isWhole && lua_type(state, index) == LUA_TNUMBER) return fmt::to_string(whole);
  if (lua_istable(state, index)) return "true";  // A row that `find` has found.
  std::string text = luaL_tolstring(state, index, nullptr);
  lua_pop(state, 1);
  return text;
}

std::string PopText(lua_State* state) {
  std::string text = TextAt(state, -1);
  lua_pop(state, 1);
  return text;
}

}  // namespace

Formulas::Formulas() : state_(luaL_newstate(), lua_close) {
  lua_State* state = state_.get();
  luaL_openlibs(state);
  Run(Prelude);
  lua_pushlightuserdata(state, this);
  lua_pushcclosure(state, Find, 1);
  lua_setglobal(state, "find");

  // The metatable by which a row's variables fall back on the globals.
  luaL_newmetatable(state, "row");
  lua_pushglobaltable(state);
  lua_setfield(state, -2, "__index");
  lua_pop(state, 1);
}

void Formulas::Run(std::string_view code) {
  Load(code);
  Call(0, 0);
}

std::string Formulas::Evaluate(const std::string& expression, const Cells& variables) {
  lua_State* state = state_.get();
  if (!compiled_.contains(expression)) {
    Load("local _ENV = ...; return " + expression);
    compiled_[expression] = luaL_ref(state, LUA_REGISTRYINDEX);
  }
  lua_rawgeti(state, LUA_REGISTRYINDEX, compiled_.at(expression));
  PushRow(state, variables);
  luaL_setmetatable(state, "row");
  Call(1, 1);
  return PopText(state);
}

std::vector<std::string> Formulas::Captures(std::string_view text, std::string_view pattern) {
  lua_State* state = state_.get();
  lua_getglobal(state, "captures");
  lua_pushlstring(state, text.data(), text.size());
  lua_pushlstring(state, pattern.data(), pattern.size());
  Call(2, 1);
  const std::string joined = PopText(state);
  if (joined.empty()) return {};
  const auto captures = Split(joined, '\t');
  return {captures.begin(), captures.end()};
}

int Formulas::Find(lua_State* state) {
  const auto& self = *static_cast<Formulas*>(lua_touserdata(state, lua_upvalueindex(1)));
  if (!self.finder) return luaL_error(state, "only a check may use find");
  const std::string table = luaL_checkstring(state, 1);
  const std::string column = luaL_checkstring(state, 2);
  const std::string value = TextAt(state, 3);
  const Cells* row = nullptr;
  try {
    row = self.finder(table, column, value);
  } catch (const Error& failure) {
    return luaL_error(state, "%s", failure.what());
  }
  if (row) PushRow(state, *row);
  return row ? 1 : 0;
}

void Formulas::Load(std::string_view code) {
  if (luaL_loadbufferx(state_.get(), code.data(), code.size(), "=formula", "t") != LUA_OK) {
    throw Error("{}", PopText(state_.get()));
  }
}

void Formulas::Call(int arguments, int results) {
  if (lua_pcall(state_.get(), arguments, results, 0) != LUA_OK) throw Error("{}", PopText(state_.get()));
}

}  // namespace qiluan
