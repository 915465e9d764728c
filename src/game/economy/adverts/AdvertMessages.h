#pragma once

#include "base/NamedConstants.h"

namespace qiluan {

// clang-format off
/// The advert requests of `op::Welfare`, and the purposes that an advert is watched for.
NAMED_CONSTANTS(adverts,
  (AskToWatch, 6),  // "uid;purpose": may an advert of this purpose be watched now?

  (Plain, 1000),
  (SealCultivation, 1002),  // The immortal-spirit mode of a seal cultivation.
  (SealShortening, 1003))
// clang-format on

}  // namespace qiluan
