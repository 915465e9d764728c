/*
 * Throws the error for using a missing record, naming its class.
 */
#include "base/Ref.h"

#include "base/Error.h"
#include "base/Type.h"

namespace qiluan {

void ThrowMissingRecord(const std::type_info& type) { throw Error("use of a missing {}", ClassName(type)); }

}  // namespace qiluan
