#pragma once

#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/Type.h"

namespace qiluan {

/// The digest of one packaged bundle.
struct ABMD5Base {
  std::string Name;
  std::string Md5;
  float Size = 0;  ///< In kilobytes.

  DESCRIBE(ABMD5Base, (), Name, Md5, Size)
  static void Annotate(Type& type) {
    type.StoreAsProperties();
    type.StoreAsXmlAttributes();
  }
};

/// The packaged resource that lists the digests of all packaged bundles.
struct ABMD5 {
  static constexpr const char* ResourceName = "ABMD5";

  std::vector<ABMD5Base> ABMD5List;

  DESCRIBE(ABMD5, (), ABMD5List)
  static void Annotate(Type& type) { ABMD5Base::Annotate(type); }
};

}  // namespace qiluan
