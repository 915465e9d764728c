#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/script/ScriptValue.h"

namespace qiluan {

/// What every adaptor's proxy is made of: a script object, and the methods of it that have been looked up.
class ScriptProxy {
 public:
  explicit ScriptProxy(ScriptValue instance) : instance_(std::move(instance)) {}

  const ScriptValue& ScriptInstance() const { return instance_; }
  /// What the script's `ToString` gives, or else the full name of its class.
  std::string ToString();

 protected:
  void SetScriptInstance(ScriptValue instance) { *this = ScriptProxy(std::move(instance)); }

  /// Calls the script's method; nil when there is none.
  template <class... Args>
  ScriptValue Forward(std::string_view name, const Args&... args) {
    return Find(name).function(instance_, args...);
  }

  /// For an operation that the client has too. Gives nothing when the client's is to run: the script has none, or its
  /// own is running and has called its base.
  template <class... Args>
  std::optional<ScriptValue> Override(std::string_view name, const Args&... args) {
    Method& method = Find(name);
    if (!method.function || method.inProgress) return std::nullopt;
    const InProgress mark(method);
    return method.function(instance_, args...);
  }

 private:
  struct Method {
    ScriptValue function;
    bool inProgress = false;
  };

  struct InProgress {
    explicit InProgress(Method& running) : method(running) { method.inProgress = true; }
    ~InProgress() { method.inProgress = false; }

    Method& method;
  };

  Method& Find(std::string_view name);

  ScriptValue instance_;
  std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace qiluan
