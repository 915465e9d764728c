#pragma once

#include "base/NamedConstants.h"

namespace qiluan {

// clang-format off
/// The forging subcodes of `op::Forging`, and the result codes of its answer.
NAMED_CONSTANTS(forging,
  (Forge, 0),  // "uid;piece"
  (Result, 1),  // "code;value"
  (DataError, 2),
  (MissingMaterial, 3),  // The value is the first material missing.
  (BadRequest, 4),
  (Forged, 5),  // The value is the piece made.
  (Failed, 6))
// clang-format on

}  // namespace qiluan
