/*
 * Converts between C++ values that have a type description and values on the Lua stack, choosing
 * the way by the description's `kind`. `PushCopy` goes out and `ReadInto` comes in; both are
 * called again by the helpers for lists, members and optionals, so one call converts a whole
 * nested value. Boxes carry records across with their type, and `ToRecord` finds the C++ address
 * inside one again. A value that doesn't fit ends the conversion with an `Error`, which may leave
 * extra slots on the stack.
 */
#include "engine/script/LuaConversion.h"

#include <lua.hpp>
#include <utility>

#include "base/Error.h"
#include "base/Geometry.h"
#include "engine/script/LuaBox.h"
#include "engine/script/LuaCalls.h"
#include "engine/script/LuaState.h"

namespace qiluan {
namespace {

// Free slots that `PushCopy` and `ReadInto` each reserve on entry, since Lua grants a C function
// only a few and nesting would use them up. `PushMap` itself holds five: the table, its metatable,
// the key list, a key and that key's copy.
constexpr int WorkingSlots = 8;
/// A table that holds itself would otherwise be read until the C++ stack overflows.
constexpr int DeepestStack = 200;

/// Whether it is one of the types that stand for a Lua value, and are never boxed.
bool IsLuaItself(const Type& type) {
  // Compares addresses, so it relies on `TypeOf` giving the same description object for a type
  // every time.
  return &type == &TypeOf<ScriptValue>() || &type == &TypeOf<NativeFunction>() || &type == &TypeOf<std::string_view>();
}

void PushRecord(lua_State* lua, View record) {
  const Type& type = *record.type;
  if (type.toObject) return PushObject(lua, type.toObject(record.data), type);
  if (&type == &TypeOf<ScriptValue>()) return LuaState::Push(lua, record.As<ScriptValue>());
  if (&type == &TypeOf<NativeFunction>()) return PushFunction(lua, record.As<NativeFunction>());
  if (&type == &TypeOf<View>()) return PushCopy(lua, record.As<View>());
  if (&type == &TypeOf<std::string_view>()) return PushText(lua, record.As<std::string_view>());
  if (!type.create || !type.copy) throw Error("a {} cannot be copied for the script", type.name);
  // The box owns this fresh copy, so a later change to the C++ variable doesn't reach the script.
  const auto copy = type.create();
  type.copy(copy.get(), record.data);
  PushBox(lua, {.view = {&type, copy.get()}, .record = copy});
}

void PushShared(lua_State* lua, const Type& type, const std::shared_ptr<void>& data) {
  if (!data) return lua_pushnil(lua);
  // Past this line the box shares the record with C++: a change shows on both sides, and the box
  // keeps the record alive.
  if (type.kind != Kind::Record || type.toObject || IsLuaItself(type)) return PushCopy(lua, {&type, data.get()});
  PushBox(lua, {.view = {&type, data.get()}, .record = data});
}

void PushValue(lua_State* lua, const Value& value) {
  if (const int* number = value.AsInt()) return lua_pushinteger(lua, *number);
  if (const std::string* text = value.AsText()) return PushText(lua, *text);
  if (const Value::Record* record = value.AsAnyRecord()) return PushShared(lua, *record->type, record->data);
  PushObject(lua, value.AsObject().Get(), TypeOf<Object>());
}

void PushList(lua_State* lua, View list) {
  const int size = static_cast<int>(list.Size());
  lua_createtable(lua, size, 0);
  for (int i = 0; i < size; ++i) {
    PushCopy(lua, list.Element(i));
    // Pops the element and stores it one higher, as Lua counts from 1. An empty optional is stored
    // as nil and leaves a hole, at which `ReadList` would stop.
    lua_rawseti(lua, -2, i + 1);
  }
}

/// Its upvalues are a list of keys and how many of them it has given.
int NextInOrder(lua_State* lua) {
  luaL_checktype(lua, 1, LUA_TTABLE);
  // The position comes from the upvalue, and the key that Lua passes is ignored. After the last
  // key the list gives nil, which ends the loop. A key removed during the walk still comes up,
  // with nil as its value.
  const lua_Integer position = lua_tointeger(lua, lua_upvalueindex(2)) + 1;
  lua_pushinteger(lua, position);
  lua_replace(lua, lua_upvalueindex(2));
  lua_rawgeti(lua, lua_upvalueindex(1), position);
  lua_pushvalue(lua, -1);
  lua_rawget(lua, 1);
  return 2;
}

int PairsInOrder(lua_State* lua) {
  lua_pushvalue(lua, lua_upvalueindex(1));
  lua_pushinteger(lua, 0);
  // Each call of `pairs` gets a closure with its own position, starting at 0, so nested loops over
  // one map don't disturb each other. They share the list of keys.
  lua_pushcclosure(lua, NextInOrder, 2);
  lua_pushvalue(lua, 1);
  return 2;
}

/// A table that `pairs` walks in the map's own order.
void PushMap(lua_State* lua, View map) {
  lua_newtable(lua);
  const int table = lua_gettop(lua);
  lua_newtable(lua);  // Its metatable.
  lua_newtable(lua);  // Its keys.
  lua_Integer count = 0;
  map.type->forEachEntry(map.data, [&](View key, View value) {
    // The key is needed twice: the copy goes into the key list at -3, and the key itself stays
    // below the value for `lua_rawset`, which pops both.
    PushCopy(lua, key);
    lua_pushvalue(lua, -1);
    lua_rawseti(lua, -3, ++count);
    PushCopy(lua, value);
    lua_rawset(lua, table);
  });
  lua_pushcclosure(lua, PairsInOrder, 1);
  lua_setfield(lua, -2, "__pairs");
  lua_setmetatable(lua, table);
}

// Compares the exact type, so Lua's own conversions don't apply: the text "12" is no number here,
// and 12 is no text.
void Expect(lua_State* lua, int index, int luaType) {
  if (lua_type(lua, index) != luaType) ThrowMismatch(lua, index, lua_typename(lua, luaType));
}

template <class Integer>
Integer ReadInteger(lua_State* lua, int index) {
  Expect(lua, index, LUA_TNUMBER);
  int isWhole = 0;
  const lua_Integer number = lua_tointegerx(lua, index, &isWhole);
  // A float with a whole value passes, so 3.0 reads as 3 while 3.5 fails. The range is that of the
  // target: 3000000000 fits `uint32_t` but not `int`, and -1 the other way round.
  if (!isWhole || !std::in_range<Integer>(number)) {
    throw Error("{} is no {}-bit integer", lua_tonumber(lua, index), sizeof(Integer) * 8);
  }
  return static_cast<Integer>(number);
}

double ReadNumber(lua_State* lua, int index) {
  Expect(lua, index, LUA_TNUMBER);
  return lua_tonumber(lua, index);
}

std::string ReadText(lua_State* lua, int index) {
  // Must come before `lua_tolstring`, which turns a number on the stack into text in place. For a
  // key in `ReadMembers` that would confuse `lua_next`.
  Expect(lua, index, LUA_TSTRING);
  size_t length = 0;
  const char* text = lua_tolstring(lua, index, &length);
  return {text, length};
}

/// A table's keys are the names of members, or their positions.
void ReadMembers(lua_State* lua, int table, View record) {
  const auto& members = record.type->members;
  // `lua_next` needs the previous key on top, so only the value is popped after each round.
  // `table` must be an absolute index, because the stack grows meanwhile. Members that the table
  // doesn't mention keep their default.
  for (lua_pushnil(lua); lua_next(lua, table); lua_pop(lua, 1)) {
    if (!lua_isinteger(lua, -2)) {
      ReadInto(lua, -1, record[ReadText(lua, -2)]);
      continue;
    }
    const lua_Integer position = lua_tointeger(lua, -2);
    if (position < 1 || position > std::ssize(members)) throw Error("{} has no member {}", record.type->name, position);
    ReadInto(lua, -1, members[position - 1].In(record.data));
  }
}

void ReadRecord(lua_State* lua, int index, View record) {
  const Type& type = *record.type;
  // `ScriptValue` comes first because it takes any Lua value, tables and boxes included, which the
  // branches below would otherwise read as members or copy.
  if (&type == &TypeOf<ScriptValue>()) {
    record.As<ScriptValue>() = LuaState::Keep(lua, index);
  } else if (&type == &TypeOf<script_binding::Callback>()) {
    // Nil passes, and `Keep` turns it into an empty `function`, which `Incoming` hands to C++ as a
    // null `std::function`.
    if (!lua_isnoneornil(lua, index)) Expect(lua, index, LUA_TFUNCTION);
    record.As<script_binding::Callback>().function = LuaState::Keep(lua, index);
  } else if (&type == &TypeOf<Color>() && lua_type(lua, index) == LUA_TSTRING) {
    record.Parse(ReadText(lua, index));
  } else if (lua_istable(lua, index)) {
    ReadMembers(lua, index, record);
  } else if (const void* held = ToRecord(lua, index, type); held && type.copy) {
    type.copy(record.data, held);
  } else {
    ThrowMismatch(lua, index, type.name);
  }
}

void ReadList(lua_State* lua, int table, View list) {
  Expect(lua, table, LUA_TTABLE);
  // Element by element, since a table with holes can claim any length.
  for (size_t size = 1; lua_rawgeti(lua, table, static_cast<lua_Integer>(size)) != LUA_TNIL; ++size) {
    // Grows by one before each read, so that the element is read straight into its place. `{4, 5,
    // nil, 7}` gives two elements.
    list.Resize(size);
    ReadInto(lua, -1, list.Element(size - 1));
    lua_pop(lua, 1);
  }
  lua_pop(lua, 1);
}

/// Into an optional or a `Ref`.
void ReadIfAny(lua_State* lua, int index, View target) {
  const Type& type = *target.type;
  const LuaBox* box = ToBox(lua, index);
  // Sharing needs a box with an owner. The new pointer shares that owner but points to the address
  // `ToRecord` found, which may differ after a cast.
  void* shared = type.adopt && box && box->record ? ToRecord(lua, index, type.element()) : nullptr;
  if (shared) return type.adopt(target.data, std::shared_ptr<void>(box->record, shared));
  if (lua_isnoneornil(lua, index)) return type.resize ? target.Resize(0) : void();
  // A type that can't be resized can only adopt a shared record, so a plain table is refused here.
  // One that can is given a default element, which is then read like any other value.
  if (!type.resize) ThrowMismatch(lua, index, type.element().name);
  target.Resize(1);
  ReadInto(lua, index, target.Element(0));
}

AnyHandle ReadHandle(lua_State* lua, int index, const Type& type) {
  if (lua_isnoneornil(lua, index)) return {};
  void* object = ToRecord(lua, index, type);
  if (!object) ThrowMismatch(lua, index, type.name);
  return AnyHandle(type.toObject(object));
}

Value ReadValue(lua_State* lua, int index) {
  if (lua_isnoneornil(lua, index)) return {};
  // Numbers are read as `int` only, so 2.5 or 3000000000 throws instead of being rounded or cut.
  if (lua_type(lua, index) == LUA_TNUMBER) return ReadInteger<int>(lua, index);
  if (lua_type(lua, index) == LUA_TSTRING) return ReadText(lua, index);
  const LuaBox* box = ToBox(lua, index);
  // What C++ has no kind for, it can still pass on to another script.
  if (!box) return MakeRef<ScriptValue>(LuaState::Keep(lua, index));

  const auto [type, data] = box->Get();
  if (type->toObject) return Handle<Object>(type->toObject(data));
  if (box->record) return Value::Record{type, std::shared_ptr<void>(box->record, data)};
  // This box has no owner to share. `PushRecord` boxes a copy that has one, so the second
  // `ReadValue` returns at the line above.
  PushRecord(lua, box->view);
  const Value copy = ReadValue(lua, -1);
  lua_pop(lua, 1);
  return copy;
}

}  // namespace

void PushText(lua_State* lua, std::string_view text) { lua_pushlstring(lua, text.data(), text.size()); }

void PushCopy(lua_State* lua, View value) {
  luaL_checkstack(lua, WorkingSlots, nullptr);
  const Type& type = *value.type;
  switch (type.kind) {
    case Kind::Bool:
      return lua_pushboolean(lua, value.As<bool>());
    case Kind::Int32:
    case Kind::Enum:
      return lua_pushinteger(lua, value.As<int>());
    case Kind::UInt32:
      // `lua_Integer` is wider than 32 bits, so 4294967295 stays positive.
      return lua_pushinteger(lua, value.As<uint32_t>());
    case Kind::Int64:
      return lua_pushinteger(lua, value.As<int64_t>());
    case Kind::Float:
      return lua_pushnumber(lua, value.As<float>());
    case Kind::Double:
      return lua_pushnumber(lua, value.As<double>());
    case Kind::Text:
      return PushText(lua, value.As<std::string>());
    case Kind::Record:
      return PushRecord(lua, value);
    case Kind::List:
      return PushList(lua, value);
    case Kind::Map:
      return PushMap(lua, value);
    case Kind::Optional:
      return value.Size() == 0 ? lua_pushnil(lua) : PushCopy(lua, value.Element(0));
    case Kind::Ref:
      return PushShared(lua, type.element(), type.share(value.data));
    case Kind::Handle:
      return PushObject(lua, value.As<AnyHandle>().GetObject(), type.element());
    case Kind::Value:
      return PushValue(lua, value.As<Value>());
    case Kind::Event:
      throw Error("an event reaches the script only as a data member");
  }
}

bool IsHeldInPlace(lua_State* lua, const Type& type) {
  if (type.kind != Kind::Record || type.toObject || IsLuaItself(type)) return false;
  const ScriptClass* bound = LuaState::Of(lua).ClassOf(type);
  // A class the state doesn't know counts as held in place; only one bound with `byValue` is
  // copied.
  return !bound || !bound->byValue;
}

void ReadInto(lua_State* lua, int index, View target) {
  // Counts stack slots, not levels: a nested list keeps one slot per level, while a table read by
  // member keeps two, its key and its value.
  if (lua_gettop(lua) > DeepestStack) throw Error("the value is nested too deeply");
  luaL_checkstack(lua, WorkingSlots, nullptr);
  // The helpers push values while they read, after which a relative index such as -1 would mean
  // another slot.
  index = lua_absindex(lua, index);
  const auto set = [&]<class T>(T value) { target.As<T>() = std::move(value); };
  switch (target.type->kind) {
    case Kind::Bool:
      Expect(lua, index, LUA_TBOOLEAN);
      return set(lua_toboolean(lua, index) != 0);
    case Kind::Int32:
    case Kind::Enum:
      return set(ReadInteger<int>(lua, index));
    case Kind::UInt32:
      return set(ReadInteger<uint32_t>(lua, index));
    case Kind::Int64:
      return set(ReadInteger<int64_t>(lua, index));
    case Kind::Float:
      return set(static_cast<float>(ReadNumber(lua, index)));
    case Kind::Double:
      return set(ReadNumber(lua, index));
    case Kind::Text:
      return set(ReadText(lua, index));
    case Kind::Record:
      return ReadRecord(lua, index, target);
    case Kind::List:
      return ReadList(lua, index, target);
    case Kind::Optional:
    case Kind::Ref:
      return ReadIfAny(lua, index, target);
    case Kind::Handle:
      return set(ReadHandle(lua, index, target.type->element()));
    case Kind::Value:
      return set(ReadValue(lua, index));
    case Kind::Map:
    case Kind::Event:
      throw Error("the script cannot make a {}", target.type->name);
  }
}

void* ToRecord(lua_State* lua, int index, const Type& type) {
  const LuaBox* box = ToBox(lua, index);
  if (!box) return nullptr;
  const auto [held, data] = box->Get();
  // Between object types the way leads through `Object`, and `fromObject` decides whether the
  // object is a `type`. Other records are cast along their descriptions. The result points at the
  // held record, so it must not be used after that record is gone.
  return held->toObject && type.fromObject ? type.fromObject(held->toObject(data)) : held->CastTo(type, data);
}

std::string KindOfValue(lua_State* lua, int index) {
  const LuaBox* box = ToBox(lua, index);
  return box ? box->view.type->name : luaL_typename(lua, index);
}

void ThrowMismatch(lua_State* lua, int index, std::string_view expected) {
  throw Error("{} expected, got {}", expected, KindOfValue(lua, index));
}

}  // namespace qiluan
