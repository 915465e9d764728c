#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/script/ScriptApi.h"

struct lua_State;

// How a script calls bound C++. The functions that return an `int` push that many results.

namespace qiluan {

/// The functions bound under one name.
using Overloads = std::pair<const std::string, std::vector<NativeFunction>>;

/// Where the script found a function. On an object it is called with a colon, even if it is static.
enum class Receiver { None, Object };

/// Calls `function` with the `count` values from `first` on.
int CallNative(lua_State* lua, std::string_view name, const NativeFunction& function, int first, int count);
/// Calls the first overload that the values on the stack fit.
int CallOverloads(lua_State* lua, const Overloads& overloads, Receiver receiver = Receiver::None);

/// `overloads` must outlive the state.
void PushOverloads(lua_State* lua, const Overloads& overloads, Receiver receiver = Receiver::None);
void PushFunction(lua_State* lua, const NativeFunction& function);
/// The table with a class's static members, or with an enumeration's values.
void PushClass(lua_State* lua, std::string_view name, const ScriptClass& bound);

}  // namespace qiluan
