#pragma once

#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/NamedConstants.h"
#include "engine/script/NativeFunction.h"

/// Shows a class to the script under its own name, with its described data members, its `Instance` if it has one,
/// and the members listed here:
///
///     SCRIPT_CLASS(api, QLPropManager, GetData, AddData, OnDataChange);
///
/// These may be methods and static functions (default arguments work), data members and constants. An overloaded
/// name is bound through the `ClassBinder` that this gives. docs/scripting.md says how values cross.
#define SCRIPT_CLASS(api, Bound, ...) \
  (api).Class<Bound>() __VA_OPT__(BOOST_PP_SEQ_FOR_EACH(SCRIPT_MEMBER, Bound, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)))

// A pointer to a function has lost the default arguments, so the call is made by name.
#define SCRIPT_MEMBER(unused, Bound, name)                                                                  \
  .Add<&Bound::name>(BOOST_PP_STRINGIZE(name), []<class Self>([[maybe_unused]] Self* self, auto&&... args) -> decltype(self->name(args...)) { \
        if constexpr (std::is_member_pointer_v<decltype(&Self::name)>)                                      \
          return self->name(args...);                                                                       \
        else                                                                                                \
          return Self::name(args...);                                                                       \
      })

namespace qiluan {

/// What a script sees of one class, beyond its description.
struct ScriptClass {
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  const Type* type = nullptr;                     ///< Null for a mere table of functions.
  ByName<std::vector<NativeFunction>> functions;  ///< A call takes the first overload that its arguments fit.
  ByName<NativeFunction> getters;
  ByName<NativeFunction> setters;
  std::vector<Member> fields;
  std::vector<NamedConstant> constants;  ///< Beside the enumerators of `type`.
  bool byValue = false;
};

/// Adds to what a script sees of the class `T`.
template <class T>
class ClassBinder {
 public:
  explicit ClassBinder(ScriptClass& bound) : bound_(bound) {}

  /// A member function, or a lambda that takes the object first. Binding a name again adds an overload:
  /// `.Method("Show", [](Toast& toast, int id) { toast.Show(id); })`.
  template <class Function>
  ClassBinder& Method(std::string_view name, Function function) {
    return AddFunction(name, WrapMethod(function));
  }

  template <class Function>
  ClassBinder& Static(std::string_view name, Function function) {
    return AddFunction(name, script_binding::Wrap(function));
  }

  /// Read, and with a setter also written, like a data member. Both are given as for `Method`.
  template <class Getter, class... Setter>
  ClassBinder& Property(std::string_view name, Getter getter, Setter... setter) {
    bound_.getters.emplace(name, WrapMethod(getter));
    (bound_.setters.emplace(name, WrapMethod(setter)), ...);
    return *this;
  }

  template <class Getter>
  ClassBinder& StaticProperty(std::string_view name, Getter getter) {
    bound_.getters.emplace(name, script_binding::Wrap(getter));
    return *this;
  }

  /// Reading a data member of this type gives a copy, as with a number.
  ClassBinder& ByValue() {
    bound_.byValue = true;
    return *this;
  }

  /// For `SCRIPT_CLASS`.
  template <auto Pointer, class Call>
  ClassBinder& Add(std::string_view name, Call) {
    using Kind = decltype(Pointer);
    if constexpr (std::is_member_function_pointer_v<Kind>) {
      const auto call = [](T& self, auto&&... args) -> decltype(Call{}(&self, args...)) {
        return Call{}(&self, args...);
      };
      return AddFunction(name, AsMethod(CallerOf<Kind, decltype(call), T>::Make(call)));
    } else if constexpr (std::is_member_object_pointer_v<Kind>) {
      return AddField<Pointer>(name);
    } else if constexpr (std::is_function_v<std::remove_pointer_t<Kind>>) {
      const auto call = [](auto&&... args) -> decltype(Call{}(static_cast<T*>(nullptr), args...)) {
        return Call{}(static_cast<T*>(nullptr), args...);
      };
      return AddFunction(name, CallerOf<Kind, decltype(call)>::Make(call));
    } else {
      return StaticProperty(name, [] { return *Pointer; });
    }
  }

 private:
  template <class Pointer, class Function, class... First>
  using CallerOf = typename script_binding::Signature<Pointer>::template CallerOf<Function, First...>;

  static NativeFunction AsMethod(NativeFunction function) {
    function.isMethod = true;
    return function;
  }

  template <class Function>
  static NativeFunction WrapMethod(Function function) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return AsMethod(CallerOf<Function, decltype(std::mem_fn(function)), T>::Make(std::mem_fn(function)));
    } else {
      return AsMethod(script_binding::Wrap(function));
    }
  }

  ClassBinder& AddFunction(std::string_view name, NativeFunction function) {
    bound_.functions[std::string(name)].push_back(std::move(function));
    return *this;
  }

  template <auto Pointer>
  ClassBinder& AddField(std::string_view name) {
    using Field = type_building::MemberType<T, decltype(Pointer)>;
    if constexpr (script_binding::IsCallback<Field>) {
      return Property(
          name, [](T& self) { return self.*Pointer; }, [](T& self, Field callback) { self.*Pointer = callback; });
    } else {
      bound_.fields.push_back({name, &TypeOf<Field>, &type_building::Locate<T, Pointer>});
      return *this;
    }
  }

  ScriptClass& bound_;
};

/// The allow-list of what a script can call. Any record or object that a bound function hands out also shows its
/// described data members, listed here or not.
class ScriptApi {
 public:
  /// The class, as a global of that name. Calling the global makes a record: `Vector2(3, 4)`, `Vector2{y = 4}`.
  template <class T>
  ClassBinder<T> Class() {
    ClassBinder<T> binder(AddClass(TypeOf<T>()));
    if constexpr (requires { T::Instance(); }) {
      binder.StaticProperty("Instance", []() -> decltype(auto) { return T::Instance(); });
    }
    return binder;
  }

  /// Classes without methods, such as the wire records, and enumerations, whose globals hold their described values.
  template <class... Listed>
  void Types() {
    (AddClass(TypeOf<Listed>()), ...);
  }

  /// The globals that hold the constants of each `NAMED_CONSTANTS`, as `op.Account`: `api.Names(op::Names)`.
  template <class... More>
  void Names(const NamedConstants& names, const More&... more) {
    auto& constants = classes_[std::string(names.space)].constants;
    constants.insert(constants.end(), names.constants.begin(), names.constants.end());
    (Names(more), ...);
  }

  /// A global table for functions that belong to no class; add them with `Static`.
  ClassBinder<void> Table(std::string_view name) { return ClassBinder<void>(classes_[std::string(name)]); }

  /// A global function. Binding a name again adds an overload.
  template <class Callable>
  void Function(std::string_view name, Callable function) {
    functions_[std::string(name)].push_back(script_binding::Wrap(std::move(function)));
  }

  const auto& Classes() const { return classes_; }
  const auto& Functions() const { return functions_; }

 private:
  ScriptClass& AddClass(const Type& type) {
    ScriptClass& bound = classes_[type.name];
    bound.type = &type;
    return bound;
  }

  ScriptClass::ByName<ScriptClass> classes_;
  ScriptClass::ByName<std::vector<NativeFunction>> functions_;
};

}  // namespace qiluan
