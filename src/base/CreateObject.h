#pragma once

#include <memory>

#include "base/Object.h"
#include "base/Type.h"

namespace qiluan {

/// A new object of a class that `FindType` gave. Null when there is no class, it can't be made, or it is no `Base`.
template <class Base>
std::unique_ptr<Base> CreateObject(const Type* type) {
  std::unique_ptr<Object> object = type && type->createObject ? type->createObject() : nullptr;
  if (!dynamic_cast<Base*>(object.get())) return nullptr;
  return std::unique_ptr<Base>(static_cast<Base*>(object.release()));
}

}  // namespace qiluan
