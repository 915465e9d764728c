/*
 * Calls C++ functions with a script's values and builds the Lua tables that stand for bound
 * classes. A call is prepared first, by converting each argument, and invoked only if all of them
 * fit, which is also how an overload is chosen. The closures pushed here carry plain addresses of
 * the bound functions and classes, so these must stay where they are as long as Lua can call them.
 * Functions made on the fly are kept in a box instead.
 */
#include "engine/script/LuaCalls.h"

#include <lua.hpp>

#include "base/Containers.h"
#include "base/Error.h"
#include "engine/script/LuaBox.h"
#include "engine/script/LuaConversion.h"
#include "engine/script/LuaState.h"

namespace qiluan {
namespace {

/// The value in place of a method's object is something else, as when a script calls `object.Method()`.
struct NoObject : Error {
  using Error::Error;
};

/// A function together with the script's arguments for it, converted.
class PreparedCall {
 public:
  /// Throws when the `count` values from `first` on don't fit.
  PreparedCall(lua_State* lua, std::string_view name, const NativeFunction& function, int first, int count)
      : lua_(lua), function_(function) {
    // Trailing nils beyond the required count are dropped and missing values are filled up with
    // nil. With one parameter required, `f(a, nil, nil)` counts as one argument; with three
    // required, `f(a)` is converted as a, nil, nil.
    const int required = static_cast<int>(function.required);
    while (count > required && lua_isnil(lua, first + count - 1)) --count;
    if (count > std::ssize(function.parameters)) throw Error("too many arguments for {}", name);
    luaL_checkstack(lua, required + 1, nullptr);
    while (lua_gettop(lua) < first + required - 1) lua_pushnil(lua);

    for (int i = 0; i < std::max(count, required); ++i) {
      try {
        arguments_.push_back(Convert(first + i, function.parameters[i]));
      } catch (const Error& failure) {
        // A method's object is argument 0, so the `a` in `object:Move(a)` is reported as argument
        // 1. Failure on the object gets a type of its own, by which CallOverloads notices a '.'
        // written for ':'.
        if (function.isMethod && i == 0) throw NoObject("the object of {}: {}", name, failure.what());
        throw Error("argument {} of {}: {}", function.isMethod ? i : i + 1, name, failure.what());
      }
    }
  }

  int Invoke() const {
    // Lua wants the number of results, which is how far the stack has grown during the call.
    const int top = lua_gettop(lua_);
    function_.invoke(arguments_, [this](View result) { PushCopy(lua_, result); });
    return lua_gettop(lua_) - top;
  }

 private:
  void* Convert(int index, NativeFunction::Parameter parameter) {
    const Type& type = parameter.type();
    if (parameter.isPointer && lua_isnil(lua_, index)) return nullptr;
    if (type.kind == Kind::Record && &type != &TypeOf<ScriptValue>()) {
      // A record is passed by its own address, so what the C++ function changes in it is seen by
      // the script.
      if (void* record = ToRecord(lua_, index, type)) return record;
    }
    if (!type.create) ThrowMismatch(lua_, index, type.name);
    // The value lives on the heap and is owned by this call, so its address holds while the vector
    // grows and until Invoke is done.
    void* value = converted_.emplace_back(type.create()).get();
    ReadInto(lua_, index, {&type, value});
    return value;
  }

  lua_State* lua_;
  const NativeFunction& function_;
  std::vector<void*> arguments_;
  std::vector<std::shared_ptr<void>> converted_;
};

template <class T>
const T& Upvalue(lua_State* lua) {
  return *static_cast<const T*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

void PushAddress(lua_State* lua, const void* address) { lua_pushlightuserdata(lua, const_cast<void*>(address)); }

template <Receiver From>
int CallBound(lua_State* lua) {
  return CallOverloads(lua, Upvalue<Overloads>(lua), From);
}

// The upvalue is a box that shares the function, which therefore lives as long as the closure
// does.
int CallBoxed(lua_State* lua) {
  const auto& function = ToBox(lua, lua_upvalueindex(1))->Get().As<NativeFunction>();
  return CallNative(lua, "a callback", function, 1, lua_gettop(lua));
}

int IndexClass(lua_State* lua) {
  const std::string_view name = luaL_checkstring(lua, 2);
  const NativeFunction* getter = FindValue(Upvalue<ScriptClass>(lua).getters, name);
  // A getter that is a method needs an object, and there is none when the class itself is indexed.
  if (!getter || getter->isMethod) throw Error("{} has no member {}", lua_tostring(lua, lua_upvalueindex(2)), name);
  return CallNative(lua, name, *getter, 1, 0);
}

/// A script may add to a class, but not replace what is bound.
int SetInClass(lua_State* lua) {
  const std::string_view name = luaL_checkstring(lua, 2);
  const NativeFunction* getter = FindValue(Upvalue<ScriptClass>(lua).getters, name);
  lua_pushvalue(lua, 2);
  // Lua gets here only for names that the script's own table lacks. The third upvalue is the table
  // of bound members; static properties are not in it, so they are checked apart.
  const bool isBound = lua_rawget(lua, lua_upvalueindex(3)) != LUA_TNIL || (getter && !getter->isMethod);
  const char* owner = lua_tostring(lua, lua_upvalueindex(2));
  if (isBound) throw Error("{}.{} is bound, and cannot be set", owner, name);
  // Drops what the lookup pushed, so that the name and the value are on top for the raw set, which
  // does not call this function again.
  lua_settop(lua, 3);
  lua_rawset(lua, 1);
  return 0;
}

/// `Class(a, b)` and `Class{name = a}` make a record; `Class(record)` copies one.
int Construct(lua_State* lua) {
  const Type* type = Upvalue<ScriptClass>(lua).type;
  if (!type || !type->create) throw Error("the script cannot make a {}", lua_tostring(lua, lua_upvalueindex(2)));
  const auto record = type->create();
  // The first value is the class table itself, which `__call` passes along.
  const int count = lua_gettop(lua) - 1;
  if (count == 1 && (lua_istable(lua, 2) || ToRecord(lua, 2, *type))) {
    ReadInto(lua, 2, {type, record.get()});
  } else {
    if (count > std::ssize(type->members)) throw Error("too many values for a {}", type->name);
    // Values fill the members in the order of the description. Two values for a record of three
    // members leave the third as create made it.
    for (int i = 0; i < count; ++i) ReadInto(lua, i + 2, type->members[i].In(record.get()));
  }
  PushBox(lua, {.view = {type, record.get()}, .record = record});
  return 1;
}

}  // namespace

int CallNative(lua_State* lua, std::string_view name, const NativeFunction& function, int first, int count) {
  return PreparedCall(lua, name, function, first, count).Invoke();
}

int CallOverloads(lua_State* lua, const Overloads& overloads, Receiver receiver) {
  const int top = lua_gettop(lua);
  std::vector<std::string> misfits;
  bool lacksObject = true;
  for (const NativeFunction& function : overloads.second) {
    // A static function reached through an object does not take that object, so its arguments
    // start one further on.
    const int skipped = receiver == Receiver::Object && !function.isMethod && top > 0 ? 1 : 0;
    std::optional<PreparedCall> call;
    try {
      call.emplace(lua, overloads.first, function, 1 + skipped, top - skipped);
    } catch (const Error& misfit) {
      lacksObject = lacksObject && dynamic_cast<const NoObject*>(&misfit);
      if (!Contains(misfits, misfit.what())) misfits.emplace_back(misfit.what());
      // Takes away the nils that the failed attempt filled in, as the next overload must see the
      // script's own arguments.
      lua_settop(lua, top);
    }
    // Invoked outside the try block, so that an error thrown by the function itself reaches the
    // script and is not taken for a misfit.
    if (call) return call->Invoke();
  }
  // Each overload would say the same, so it is said once.
  if (lacksObject && !misfits.empty()) {
    throw Error("{} is a method: call it with ':', as object:{}(...); {}", overloads.first, overloads.first,
                misfits.front());
  }
  throw Error("{}", fmt::join(misfits, "; or "));
}

void PushOverloads(lua_State* lua, const Overloads& overloads, Receiver receiver) {
  PushAddress(lua, &overloads);
  lua_pushcclosure(
      lua, receiver == Receiver::Object ? FromLua<CallBound<Receiver::Object>> : FromLua<CallBound<Receiver::None>>, 1);
}

void PushFunction(lua_State* lua, const NativeFunction& function) {
  // The closure may outlive the caller's function, so it gets a copy.
  const auto copy = std::make_shared<NativeFunction>(function);
  PushBox(lua, {.view = View::Of(*copy), .record = copy});
  lua_pushcclosure(lua, FromLua<CallBoxed>, 1);
}

void PushClass(lua_State* lua, std::string_view name, const ScriptClass& bound) {
  lua_newtable(lua);
  for (const Overloads& overloads : bound.functions) {
    PushOverloads(lua, overloads);
    lua_setfield(lua, -2, overloads.first.c_str());
  }
  if (bound.type) {
    for (const auto& [enumerator, value] : bound.type->enumerators) {
      PushText(lua, enumerator);
      lua_pushinteger(lua, value);
      lua_rawset(lua, -3);
    }
  }
  for (const NamedConstant& constant : bound.constants) {
    PushText(lua, constant.name);
    lua_pushinteger(lua, constant.value);
    lua_rawset(lua, -3);
  }

  lua_newtable(lua);
  PushAddress(lua, &bound);
  PushText(lua, name);
  lua_pushcclosure(lua, FromLua<IndexClass>, 2);
  lua_setfield(lua, -2, "__index");
  lua_setmetatable(lua, -2);

  // The global is a table of the script's own, such as `Window.open`, in front of the bound members.
  const int members = lua_gettop(lua);
  // A name is looked for in this outer table, then among the bound members, and last by IndexClass
  // among the static properties. What a script adds stays in the outer table.
  lua_newtable(lua);
  lua_newtable(lua);
  lua_pushvalue(lua, members);
  lua_setfield(lua, -2, "__index");
  PushAddress(lua, &bound);
  PushText(lua, name);
  lua_pushvalue(lua, members);
  lua_pushcclosure(lua, FromLua<SetInClass>, 3);
  lua_setfield(lua, -2, "__newindex");
  PushAddress(lua, &bound);
  PushText(lua, name);
  lua_pushcclosure(lua, FromLua<Construct>, 2);
  lua_setfield(lua, -2, "__call");
  lua_setmetatable(lua, -2);
  // The members remain reachable through the metatable and the upvalue of SetInClass; only the
  // outer table is left on the stack.
  lua_remove(lua, members);
}

}  // namespace qiluan
