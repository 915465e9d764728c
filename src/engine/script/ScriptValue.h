#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/TypeOf.h"

namespace qiluan {

/// Keeps any value of a script alive for C++, most often a function or a table. Once its interpreter has closed it
/// is nil. What the script does wrong is thrown as an `Error` that names the file and the line.
class ScriptValue {
 public:
  /// Whether it is anything but nil.
  explicit operator bool() const;
  /// Whether it is anything but nil and false.
  bool IsTrue() const;
  bool IsTable() const;

  /// `value[name]`, as the script would read it; nil for nil.
  ScriptValue operator[](std::string_view name) const;
  ScriptValue operator[](int index) const;
  void Set(std::string_view name, View value) const;

  /// Calls the function and gives its first result. Calling nil does nothing.
  template <class... Args>
  ScriptValue operator()(const Args&... args) const {
    return Call(std::array<View, sizeof...(Args)>{View::Of(args)...});
  }
  ScriptValue Call(std::span<const View> arguments) const;

  /// Converts it as an argument of that type would be, and throws when it does not fit. Nil gives the default value.
  template <class T>
  T As() const {
    T value{};
    Read(View::Of(value));
    return value;
  }
  void Read(View target) const;
  /// What the script's `tostring` gives.
  std::string ToString() const;

 private:
  friend class LuaState;
  struct Slot;

  std::shared_ptr<const Slot> slot_;
};

}  // namespace qiluan
