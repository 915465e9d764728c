/*
 * Looks up a script object's methods by name, once each, and remembers the results.
 */
#include "Hot/script/ScriptProxy.h"

#include "base/Containers.h"

namespace qiluan {

std::string ScriptProxy::ToString() { return Override("ToString").value_or(instance_["FullName"]).ToString(); }

ScriptProxy::Method& ScriptProxy::Find(std::string_view name) {
  if (Method* known = FindValue(methods_, name)) return *known;
  // Map references survive later insertions, which `Override` relies on during nested calls.
  return methods_[std::string(name)] = {instance_[name]};
}

}  // namespace qiluan
