/*
 * Gives wire records the type and library names of their binary form.
 */
#include "net/ServerProtocol.h"

#include "base/Type.h"

namespace qiluan {

void WireRecord::Annotate(Type& type) {
  type.binaryName = "ServerProtocol." + type.name;
  type.binaryLibrary = "ServerProtocol, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
}

void AnnoDataDto::Annotate(Type& type) {
  // This function hides the base's, so it has to call it to keep the names.
  WireRecord::Annotate(type);
  type.StoreAsProperties();
}

}  // namespace qiluan
