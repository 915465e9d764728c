#pragma once

#include "base/NamedConstants.h"

namespace qiluan {

/// The subcodes and result codes of `op::Account`.
// clang-format off
NAMED_CONSTANTS(account,
  (Login, 0),
  (LoginResult, 1),
  (ForcedQuit, 2),
  (Reattach, 4),
  (StoreLogin, 7),
  (StoreLoginResult, 8),
  (Register, 9),
  (RegisterResult, 10),
  (RealName, 11),
  (RealNameResult, 12),
  (UserId, 13),
  (QuickRegister, 16),
  (QuickRegisterResult, 17),
  (DeveloperKey, 20),
  (StoreVerification, 21),
  (EnteredGame, 22),
  (NoviceFlag, 23),

  (Succeeded, 1),
  (Failed, -1),         // Wrong credentials at a login; a name that is taken at a registration.
  (Unfit, -2),          // A name or a password that breaks the rules for new accounts.
  (RealNameNeeded, 2),  // The credentials are right, but the real-name check is still to come.

  (Novice, 0))  // The value of `NoviceFlag` for a player who has not seen the guide yet.
// clang-format on

namespace account {

/// The first field of `StoreVerification`.
enum StoreCode { StoreError1001 = 1, StoreVerified = 2, StoreError1002 = 3, StoreLoggedIn = 4 };

}  // namespace account
}  // namespace qiluan
