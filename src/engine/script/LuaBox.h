#pragma once

#include <memory>

#include "base/Type.h"

struct lua_State;

namespace qiluan {

/// What a script holds in place of an object, a record or an event. It points only at what has a fixed address
/// within an object, which it checks, or within a shared record, which it keeps alive.
struct LuaBox {
  bool IsAlive() const { return record || object; }
  /// Throws when the object is gone.
  View Get() const;

  View view;
  AnyHandle object;
  std::shared_ptr<void> record;
};

/// Makes the metatable of all boxes, and the global `is_alive`.
void OpenBoxes(lua_State* lua);

void PushBox(lua_State* lua, LuaBox box);
/// The same box each time, so that an object can be a table's key. It shows the object's own class, or, when that has
/// no description, `declared`.
void PushObject(lua_State* lua, Object* object, const Type& declared);
/// Null when the value is no box.
const LuaBox* ToBox(lua_State* lua, int index);

}  // namespace qiluan
