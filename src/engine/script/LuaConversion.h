#pragma once

#include <string>
#include <string_view>

#include "base/Type.h"

struct lua_State;

// How described C++ values become Lua values, and back. Reading runs no script code, and throws an `Error` for a
// value that doesn't fit.

namespace qiluan {

void PushText(lua_State* lua, std::string_view text);

/// Pushes a value that doesn't depend on the variable: lists and maps become tables, and records are copied. Objects
/// and shared records stay the same ones.
void PushCopy(lua_State* lua, View value);

/// Whether a data member of this type is shown where it is, so that the script can change it in part.
bool IsHeldInPlace(lua_State* lua, const Type& type);

/// `target` must hold its type's default value.
void ReadInto(lua_State* lua, int index, View target);

/// The `type` that the box at `index` holds, in place; null when it is no box or holds something else.
void* ToRecord(lua_State* lua, int index, const Type& type);

/// For messages: "number", "Node".
std::string KindOfValue(lua_State* lua, int index);

[[noreturn]] void ThrowMismatch(lua_State* lua, int index, std::string_view expected);

}  // namespace qiluan
