#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/TypeOf.h"
#include "base/Value.h"
#include "engine/script/ScriptValue.h"

namespace qiluan {

/// A C++ function as a script can call it. The interpreter converts the arguments and the result by their
/// descriptions, so all that is compiled for each function is the call itself.
struct NativeFunction {
  struct Parameter {
    TypeGetter type;
    bool isPointer = false;  ///< Nil is passed as null.
  };
  /// The address of each argument. There may be fewer than there are parameters, down to `required`.
  using Arguments = std::span<void* const>;
  using Return = std::function<void(View result)>;

  std::span<const Parameter> parameters;
  size_t required = 0;  ///< The others have default values.
  std::function<void(Arguments, const Return&)> invoke;
  bool isMethod = false;  ///< The first parameter is the object.
};

namespace script_binding {

/// A number that has no description of its own, and crosses as 64 bits.
template <class T>
concept OddInteger = (std::is_enum_v<T> && !std::same_as<std::underlying_type_t<T>, int>) ||
                     (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, int>);

template <class T>
inline constexpr bool IsCallback = false;
template <class Signature>
inline constexpr bool IsCallback<std::function<Signature>> = true;

template <class Function>
NativeFunction Wrap(Function function);

/// A result, or an argument of a callback, as something that has a description.
template <class T>
decltype(auto) Outgoing(const T& value) {
  if constexpr (OddInteger<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    return std::string_view(value);
  } else if constexpr (std::same_as<T, std::filesystem::path>) {
    return value.string();
  } else if constexpr (std::is_pointer_v<T>) {
    using Target = std::remove_cvref_t<decltype(*value)>;
    if constexpr (std::derived_from<Target, Object>) {
      return Handle<Target>(const_cast<Target*>(value));
    } else {
      return value ? std::optional<Target>(*value) : std::nullopt;
    }
  } else if constexpr (IsCallback<T>) {
    return value ? std::optional(Wrap(value)) : std::nullopt;
  } else if constexpr (std::ranges::range<T> && !requires { typename T::mapped_type; }) {
    std::vector<std::remove_cvref_t<decltype(Outgoing(*value.begin()))>> list;
    for (const auto& element : value) list.push_back(Outgoing(element));
    return list;
  } else {
    return value;
  }
}

/// How a parameter of type `T` is made from what the interpreter has converted, a `Stored`.
template <class T, class Stored = T>
struct Converted {
  static constexpr NativeFunction::Parameter Description{&TypeOf<Stored>};
  static decltype(auto) From(void* stored) {
    if constexpr (std::same_as<T, Stored>) {
      return *static_cast<T*>(stored);
    } else {
      return static_cast<T>(*static_cast<Stored*>(stored));
    }
  }
};

template <class T>
struct Incoming : Converted<T> {};
template <OddInteger T>
struct Incoming<T> : Converted<T, int64_t> {};
template <>
struct Incoming<std::string_view> : Converted<std::string_view, std::string> {};
template <>
struct Incoming<std::filesystem::path> : Converted<std::filesystem::path, std::string> {};
template <class T>
struct Incoming<std::span<const T>> : Converted<std::span<const T>, std::vector<T>> {};

template <class T>
struct Incoming<T*> {
  static constexpr NativeFunction::Parameter Description{&TypeOf<std::remove_const_t<T>>, true};
  static T* From(void* stored) { return static_cast<T*>(stored); }
};

/// Stands for a parameter that takes a script function, or nil.
struct Callback {
  ScriptValue function;
};

template <class Result, class... Args>
struct Incoming<std::function<Result(Args...)>> {
  static constexpr NativeFunction::Parameter Description{&TypeOf<Callback>};
  static std::function<Result(Args...)> From(void* stored) {
    const ScriptValue& function = static_cast<Callback*>(stored)->function;
    if (!function) return nullptr;
    return [function](Args... args) -> Result {
      [[maybe_unused]] const ScriptValue result = function(Outgoing(args)...);
      if constexpr (!std::is_void_v<Result>) return result.As<Result>();
    };
  }
};

/// Calls a `Function` with the first so many of `Parameters`.
template <class Function, class... Parameters>
class Caller {
 public:
  static NativeFunction Make(Function function) {
    return {Descriptions, Required<Count>(), [function](auto arguments, const auto& reply) {
              Invoke(function, arguments, reply, std::make_index_sequence<Count>{});
            }};
  }

 private:
  static constexpr size_t Count = sizeof...(Parameters);
  static constexpr std::array<NativeFunction::Parameter, Count> Descriptions{
      Incoming<std::remove_cvref_t<Parameters>>::Description...};

  template <size_t Index>
  using At = Incoming<std::remove_cvref_t<boost::mp11::mp_at_c<boost::mp11::mp_list<Parameters...>, Index>>>;

  template <size_t... Index>
  static constexpr bool Accepts(std::index_sequence<Index...>) {
    return std::is_invocable_v<const Function&, decltype(At<Index>::From(nullptr))...>;
  }

  template <size_t Given>
  static constexpr size_t Required() {
    if constexpr (Given > 0) {
      if constexpr (Accepts(std::make_index_sequence<Given - 1>{})) return Required<Given - 1>();
    }
    return Given;
  }

  template <size_t... Index>
  static void Invoke(const Function& function, NativeFunction::Arguments arguments, const NativeFunction::Return& reply,
                     std::index_sequence<Index...>) {
    constexpr size_t Given = sizeof...(Index);
    if constexpr (Given > Required<Count>()) {
      if (arguments.size() < Given) return Invoke(function, arguments, reply, std::make_index_sequence<Given - 1>{});
    }
    if constexpr (std::is_void_v<decltype(function(At<Index>::From(nullptr)...))>) {
      function(At<Index>::From(arguments[Index])...);
    } else {
      reply(View::Of(Outgoing(function(At<Index>::From(arguments[Index])...))));
    }
  }
};

/// The parameters of a function or member function, bound to a `Caller` after those in `First`.
template <class Pointer>
struct Signature;
template <class Result, bool NoThrow, class... Args>
struct Signature<Result (*)(Args...) noexcept(NoThrow)> {
  template <class Function, class... First>
  using CallerOf = Caller<Function, First..., Args...>;
};
template <class Result, class Class, bool NoThrow, class... Args>
struct Signature<Result (Class::*)(Args...) noexcept(NoThrow)> : Signature<Result (*)(Args...)> {};
template <class Result, class Class, bool NoThrow, class... Args>
struct Signature<Result (Class::*)(Args...) const noexcept(NoThrow)> : Signature<Result (*)(Args...)> {};

/// A pointer to a function, or a lambda whose parameters are not `auto`.
template <class Function>
NativeFunction Wrap(Function function) {
  if constexpr (std::is_pointer_v<Function>) {
    return Signature<Function>::template CallerOf<Function>::Make(function);
  } else {
    return Signature<decltype(&Function::operator())>::template CallerOf<Function>::Make(std::move(function));
  }
}

}  // namespace script_binding
}  // namespace qiluan
