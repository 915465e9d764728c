#pragma once

/// The subcodes and result codes of `op::Account`.
namespace qiluan::account {

inline constexpr int Login = 0;
inline constexpr int LoginResult = 1;
inline constexpr int ForcedQuit = 2;
inline constexpr int Reattach = 4;
inline constexpr int StoreLogin = 7;
inline constexpr int StoreLoginResult = 8;
inline constexpr int Register = 9;
inline constexpr int RegisterResult = 10;
inline constexpr int RealName = 11;
inline constexpr int RealNameResult = 12;
inline constexpr int UserId = 13;
inline constexpr int QuickRegister = 16;
inline constexpr int QuickRegisterResult = 17;
inline constexpr int DeveloperKey = 20;
inline constexpr int StoreVerification = 21;
inline constexpr int EnteredGame = 22;
inline constexpr int NoviceFlag = 23;

inline constexpr int Succeeded = 1;
inline constexpr int Failed = -1;         ///< Wrong credentials at a login; a name that is taken at a registration.
inline constexpr int Unfit = -2;          ///< A name or a password that breaks the rules for new accounts.
inline constexpr int RealNameNeeded = 2;  ///< The credentials are right, but the real-name check is still to come.

/// The value of `NoviceFlag` for a player who has not seen the guide yet.
inline constexpr int Novice = 0;

/// The first field of `StoreVerification`.
enum StoreCode { StoreError1001 = 1, StoreVerified = 2, StoreError1002 = 3, StoreLoggedIn = 4 };

}  // namespace qiluan::account
