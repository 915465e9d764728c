/*
 * Gives scripts userdata boxes that stand for C++ objects, records and events, and carries out
 * what they do with them. Reading or writing a member looks its name up in the type's description
 * and the bound classes, and then copies a value, calls a function or makes another box. A box
 * holds either a handle, which tells whether the object still lives, or a share in a record.
 * Objects get their box from a weak cache, so one object keeps one box as long as the script holds
 * it.
 */
#include "engine/script/LuaBox.h"

#include <lua.hpp>

#include "base/Containers.h"
#include "base/Error.h"
#include "engine/script/LuaCalls.h"
#include "engine/script/LuaConversion.h"
#include "engine/script/LuaState.h"

namespace qiluan {
namespace {

constexpr const char* BoxMetatable = "qiluan.box";
constexpr const char* ObjectBoxes = "qiluan.objects";

LuaBox& CheckBox(lua_State* lua, int index) { return *static_cast<LuaBox*>(luaL_checkudata(lua, index, BoxMetatable)); }

/// What a name means on some record; at most one of the first three is set.
struct Meaning {
  explicit operator bool() const { return field.type || getter || overloads; }

  View field;
  const NativeFunction* getter = nullptr;
  const Overloads* overloads = nullptr;
  const NativeFunction* setter = nullptr;
};

// Described members come before bound functions, then bound fields, then properties, and the first
// hit hides the rest. Without a bound class, only the description counts.
Meaning LookUpIn(const ScriptClass* bound, View record, std::string_view name) {
  if (const Member* member = record.type->FindMember(name)) return {.field = member->In(record.data)};
  if (!bound) return {};
  if (const auto found = bound->functions.find(name); found != bound->functions.end()) return {.overloads = &*found};
  const auto field = std::ranges::find(bound->fields, name, &Member::name);
  if (field != bound->fields.end()) return {.field = field->In(record.data)};
  return {.getter = FindValue(bound->getters, name), .setter = FindValue(bound->setters, name)};
}

Meaning LookUp(lua_State* lua, View record, std::string_view name) {
  const LuaState& state = LuaState::Of(lua);
  // Goes from the type itself up through its bases, so a derived member hides one of the same name
  // further up. The data pointer is converted at each step, as a base part may lie at another
  // address, and the loop ends before it would convert to a base that does not exist.
  for (View part = record;; part = {part.type->base, part.type->toBase(part.data)}) {
    if (const Meaning meaning = LookUpIn(state.ClassOf(*part.type), part, name)) return meaning;
    if (!part.type->base) break;
  }
  // An object also has the members of the bound bases that its description leaves out.
  if (!record.type->toObject) return {};
  for (const auto& [type, bound] : state.Classes()) {
    // The way leads through Object, the common ground of both types; a null part means that the
    // object is not of this class.
    void* part = type->fromObject ? type->fromObject(record.type->toObject(record.data)) : nullptr;
    if (const Meaning meaning = part ? LookUpIn(bound, {type, part}, name) : Meaning{}) return meaning;
  }
  return {};
}

const LuaBox& CheckEventBox(lua_State* lua) {
  const LuaBox* box = ToBox(lua, 1);
  if (!box) throw Error("an event's Add, Remove and Clear are called with ':', as event:Add(listener)");
  return *box;
}

View CheckEvent(lua_State* lua) {
  const View event = CheckEventBox(lua).Get();
  if (event.type->kind != Kind::Event) throw Error("a {} is no event", event.type->name);
  return event;
}

/// `event:Add(listener[, owner])` gives the id that `Remove` takes.
int AddListener(lua_State* lua) {
  const View event = CheckEvent(lua);
  luaL_checktype(lua, 2, LUA_TFUNCTION);
  Handle<Object> owner;
  ReadInto(lua, 3, View::Of(owner));
  // The kept value holds on to the Lua function for as long as the listener exists, even if the
  // script drops it.
  const auto call = [listener = LuaState::Keep(lua, 2)](std::span<const View> arguments) { listener.Call(arguments); };
  lua_pushinteger(lua, static_cast<lua_Integer>(event.type->listen(event.data, owner.Get(), call)));
  return 1;
}

// Removing from an event whose object is gone does nothing, so a script can tidy up late. Add and
// Clear throw in that case.
int RemoveListener(lua_State* lua) {
  if (CheckEventBox(lua).IsAlive()) CheckEvent(lua).As<AnyEvent>().Remove(ListenerId{luaL_checkinteger(lua, 2)});
  return 0;
}

int ClearListeners(lua_State* lua) {
  CheckEvent(lua).As<AnyEvent>().Clear();
  return 0;
}

lua_CFunction EventMethod(std::string_view name) {
  if (name == "Add") return FromLua<AddListener>;
  if (name == "Remove") return FromLua<RemoveListener>;
  if (name == "Clear") return FromLua<ClearListeners>;
  throw Error("an event has no member {}", name);
}

// A box made here points into its owner and therefore takes over the owner's handle and record:
// the field's box dies with the object, or keeps the whole record alive. Other fields are copied,
// so changing the copy does not reach the owner.
void PushField(lua_State* lua, const LuaBox& owner, View field) {
  if (field.type->kind == Kind::Event || IsHeldInPlace(lua, *field.type)) {
    PushBox(lua, {field, owner.object, owner.record});
  } else {
    PushCopy(lua, field);
  }
}

int Index(lua_State* lua) {
  const LuaBox& box = CheckBox(lua, 1);
  const std::string_view name = luaL_checkstring(lua, 2);
  // Decided before Get checks for life, so that `event:Remove(id)` still finds its method after
  // the object is destroyed.
  if (box.view.type->kind == Kind::Event) {
    lua_pushcfunction(lua, EventMethod(name));
    return 1;
  }
  const Meaning meaning = LookUp(lua, box.Get(), name);
  if (!meaning) throw Error("{} has no member {}", box.view.type->name, name);
  if (meaning.getter) return CallNative(lua, name, *meaning.getter, 1, meaning.getter->isMethod ? 1 : 0);
  if (meaning.overloads) {
    // The function pushed does not remember this object; the script passes it again by calling
    // with ':'.
    PushOverloads(lua, *meaning.overloads, Receiver::Object);
  } else {
    PushField(lua, box, meaning.field);
  }
  return 1;
}

/// Why `name` cannot be set on a `owner`, and what to do instead.
Error RefusalToSet(std::string_view owner, std::string_view name, const Meaning& meaning) {
  if (meaning.field.type && meaning.field.type->kind == Kind::Event) {
    return Error("{}.{} is an event, which cannot be set: join it with {}:Add(listener)", owner, name, name);
  }
  if (meaning.overloads) return Error("{}.{} is a method, which cannot be set", owner, name);
  if (meaning.getter) return Error("{}.{} can only be read", owner, name);
  if (meaning.field.type) return Error("{}.{} holds a {}, which cannot be set", owner, name, meaning.field.type->name);
  return Error("{} has no member {} to set", owner, name);
}

int NewIndex(lua_State* lua) {
  const LuaBox& box = CheckBox(lua, 1);
  // A copy, unlike in Index: the name is taken off the stack below, after which Lua may collect
  // its string.
  const std::string name = luaL_checkstring(lua, 2);
  const Meaning meaning = LookUp(lua, box.Get(), name);
  // Turns box, name, value into box, value, which are the two arguments a setter expects, and puts
  // the value at index 2 for ReadInto.
  lua_remove(lua, 2);
  if (meaning.setter) return CallNative(lua, name, *meaning.setter, 1, 2);
  const Type* type = meaning.field.type;
  if (!type || !type->create || !type->copy) throw RefusalToSet(box.view.type->name, name, meaning);

  // A value that turns out not to fit must leave the member as it was.
  const auto value = type->create();
  ReadInto(lua, 2, {type, value.get()});
  type->copy(meaning.field.data, value.get());
  return 0;
}

/// The operator of that name which either operand's class has bound, or null.
const Overloads* FindOperator(lua_State* lua, std::string_view name) {
  for (const int index : {1, 2}) {
    const LuaBox* box = ToBox(lua, index);
    // A plain number has no box, so for `2 * v` the search goes on to the right operand. Only
    // records are asked, and as their box keeps them alive, the view needs no check.
    if (!box || !box->record) continue;
    if (const Overloads* overloads = LookUp(lua, box->view, name).overloads) return overloads;
  }
  return nullptr;
}

// One function serves all four arithmetic operators, and its upvalue says which one is meant.
int Operate(lua_State* lua) {
  const std::string_view name = lua_tostring(lua, lua_upvalueindex(1));
  const Overloads* overloads = FindOperator(lua, name);
  if (!overloads) throw Error("{} and {} have no {}", KindOfValue(lua, 1), KindOfValue(lua, 2), name);
  return CallOverloads(lua, *overloads);
}

// Boxes of different types are unequal without asking a bound operator. With the same type a bound
// `__eq` decides, and where there is none, both must point at the same address of the same object.
int Equal(lua_State* lua) {
  const LuaBox* a = ToBox(lua, 1);
  const LuaBox* b = ToBox(lua, 2);
  const bool alike = a && b && a->view.type == b->view.type;
  if (const Overloads* overloads = alike ? FindOperator(lua, "__eq") : nullptr) return CallOverloads(lua, *overloads);
  lua_pushboolean(lua, alike && a->view.data == b->view.data && a->object == b->object);
  return 1;
}

int ToString(lua_State* lua) {
  // The view is read without Get, so a destroyed object can still be printed, as "destroyed " and
  // its type's name.
  const LuaBox& box = CheckBox(lua, 1);
  std::string text = (box.IsAlive() ? "" : "destroyed ") + box.view.type->name;
  std::vector<std::string> values;
  if (box.record) {
    for (const Member& member : box.view.type->members) {
      // Relies on the order of Kind: just the kinds declared before Enum are printed, and other
      // members are left out.
      if (member.type().kind < Kind::Enum) values.push_back(member.In(box.view.data).ToText());
    }
    text += fmt::format("({})", fmt::join(values, ", "));
  }
  PushText(lua, text);
  return 1;
}

int Collect(lua_State* lua) {
  // Emptied rather than destroyed, since another finaliser may still meet it.
  LuaBox& box = CheckBox(lua, 1);
  // Keeps the view but lets go of the handle and the record. IsAlive is then false, and Get throws
  // an error that can still name the type.
  box = {box.view};
  return 0;
}

int IsAlive(lua_State* lua) {
  const LuaBox* box = ToBox(lua, 1);
  lua_pushboolean(lua, box && box->IsAlive());
  return 1;
}

}  // namespace

View LuaBox::Get() const {
  if (!IsAlive()) throw Error("use of a destroyed {}", view.type->name);
  return view;
}

void OpenBoxes(lua_State* lua) {
  const luaL_Reg methods[] = {{"__index", FromLua<Index>}, {"__newindex", FromLua<NewIndex>},
                              {"__eq", FromLua<Equal>},    {"__tostring", FromLua<ToString>},
                              {"__gc", Collect},           {}};
  luaL_newmetatable(lua, BoxMetatable);
  luaL_setfuncs(lua, methods, 0);
  for (const char* name : {"__add", "__sub", "__mul", "__div"}) {
    lua_pushstring(lua, name);
    lua_pushcclosure(lua, FromLua<Operate>, 1);
    lua_setfield(lua, -2, name);
  }
  // With this field set, Lua's getmetatable gives a script false and setmetatable refuses, so
  // neither reaches the functions above.
  lua_pushboolean(lua, false);
  lua_setfield(lua, -2, "__metatable");

  // Its values are weak, and it is its own metatable.
  luaL_newmetatable(lua, ObjectBoxes);
  lua_pushliteral(lua, "v");
  lua_setfield(lua, -2, "__mode");
  luaL_setmetatable(lua, ObjectBoxes);

  lua_register(lua, "is_alive", IsAlive);
}

void PushBox(lua_State* lua, LuaBox box) {
  // The box is constructed before it gets its metatable, so the finaliser never meets raw memory.
  new (lua_newuserdatauv(lua, sizeof(LuaBox), 0)) LuaBox(std::move(box));
  luaL_setmetatable(lua, BoxMetatable);
}

void PushObject(lua_State* lua, Object* object, const Type& declared) {
  if (!object) return lua_pushnil(lua);
  luaL_getmetatable(lua, ObjectBoxes);
  // Lua clears a weak value before it runs the finaliser, so a box emptied by Collect is not found
  // here and a new one is made.
  if (lua_rawgeti(lua, -1, object->InstanceId()) == LUA_TNIL) {
    lua_pop(lua, 1);
    const Type* own = FindType(typeid(*object));
    const Type& type = own ? *own : declared;
    PushBox(lua, {{&type, type.fromObject(object)}, AnyHandle(object)});
    lua_pushvalue(lua, -1);
    // The stack holds the cache, the box and a copy of the box, hence -3. This takes the copy, and
    // the removal below takes the cache, which leaves the box alone.
    lua_rawseti(lua, -3, object->InstanceId());
  }
  lua_remove(lua, -2);
}

const LuaBox* ToBox(lua_State* lua, int index) {
  return static_cast<LuaBox*>(luaL_testudata(lua, index, BoxMetatable));
}

}  // namespace qiluan
