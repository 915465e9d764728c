#pragma once

#include "base/NamedConstants.h"

namespace qiluan {

// clang-format off
/// The subcodes of `op::Cultivation`.
NAMED_CONSTANTS(cultivation,
  (AskRealm, 0),
  (Realm, 1))

/// The subcodes of `op::Attributes`.
NAMED_CONSTANTS(attributes,
  (AskPerson, 0),
  (Person, 1),
  (AskSkills, 2),
  (Skills, 3))

/// The subcodes of `op::Partners`.
NAMED_CONSTANTS(partners,
  (AskRoster, 0),
  (Roster, 1),
  (ChangeLineUp, 2),
  (LineUp, 3),
  (ChangeSkills, 4),
  (AskAddedSkills, 6),
  (AddedSkills, 7),
  (NewPartner, 8),
  (AskSeals, 9),
  (Seals, 10))
// clang-format on

}  // namespace qiluan
