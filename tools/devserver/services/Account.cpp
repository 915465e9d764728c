/*
 * Serves the account messages: registration, logins, the real-name result and entering the game.
 * `ServeAccount` picks a handler by subcode, and the handlers answer through the request. A login
 * first makes the connection the user's, then sends the user id, then the outcome. Passwords and
 * store tokens are kept as salted hashes in the same table of accounts.
 */
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "platform/Crypto.h"
#include "services/account/AccountMessages.h"
#include "services/identity/AutiManager.h"

namespace qiluan::devserver {
namespace {

// Not stored with the hashes, so another count would make the existing passwords fail.
constexpr int HashIterations = 100'000;
constexpr size_t SaltSize = 16;
// Gives 12 hex digits, within the limits for a password.
constexpr size_t QuickPasswordBytes = 6;
constexpr int MinNameLength = 3;
constexpr int MinPasswordLength = 6;
// For names and passwords alike, in UTF-16 units as the other limits.
constexpr int MaxLength = 20;

/// Whether the newcomer's guide has been shown.
struct Newcomer {
  bool guided = false;
  DESCRIBE(Newcomer, (), guided)
};

/// What the real-name check found. The name and the number never come here.
struct RealName {
  // Starts as failed, so a user is asked at each password login until a check passes.
  int result = AutiManager::Failed;
  DESCRIBE(RealName, (), result)
};

// The salt goes in as its hex text, not as bytes, both when an account is made and when a password
// is compared.
std::string HashPassword(std::string_view password, std::string_view salt) {
  return ToHex(Pbkdf2(password, salt, HashIterations));
}

int AddAccount(Store& store, const std::string& name, std::string_view password) {
  const std::string salt = ToHex(SecureRandom(SaltSize));
  return store.AddAccount(name, salt, HashPassword(password, salt));
}

/// Letters, digits, "_" and anything beyond ASCII; so never a separator of the protocol.
bool IsFitName(std::string_view name) {
  // The byte is unsigned because `isalnum` is undefined for negative values other than EOF, which
  // a signed char beyond ASCII would give.
  const auto isAllowed = [](unsigned char byte) { return std::isalnum(byte) || byte == '_' || byte >= 0x80; };
  const int length = Utf16Length(name);
  return length >= MinNameLength && length <= MaxLength && std::ranges::all_of(name, isAllowed);
}

bool IsFitPassword(std::string_view password) {
  const int length = Utf16Length(password);
  return length >= MinPasswordLength && length <= MaxLength;
}

// Services that need the connection's user work from here on. The user id is queued before the
// caller's outcome.
void Admit(Request& request, int userId) {
  request.LogIn(userId);
  request.Reply(account::UserId, userId);
}

void Login(Request& request) {
  const auto& credentials = RecordOf<LoginDataDto>(request.value);
  const auto known = request.world.store.FindAccount(TextOf(credentials.accountStr));
  // An unknown name and a wrong password get the same answer, and neither changes the connection's
  // user.
  if (!known || !ConstantTimeEquals(known->passwordHash, HashPassword(TextOf(credentials.passwrodStr), known->salt))) {
    return request.Reply(account::Failed);
  }
  Admit(request, known->userId);
  // Uses `LoggedInUser`, since the value holds credentials and no user id. The record isn't opened
  // unless the server asks for real names.
  const bool unchecked =
      request.world.asksRealName && request.LoggedInUser().Record<RealName>().result == AutiManager::Failed;
  request.Reply(unchecked ? account::RealNameNeeded : account::Succeeded);
}

/// There is no store to ask, so the first token that comes with a store account is the one it must show from then on.
void StoreLogin(Request& request) {
  const auto& credentials = RecordOf<LoginDataDto>(request.value);
  const std::string& unionId = TextOf(credentials.accountStr);
  const std::string& token = TextOf(credentials.passwrodStr);
  // A refusal is two answers: the general failure, then the store's code with an empty id.
  const auto refuse = [&](account::StoreCode why) {
    request.Reply(account::Failed);
    request.Reply(account::StoreVerification, JoinFields(static_cast<int>(why), ""));
  };
  // A ';' in the id would read as a field separator in the answer.
  if (unionId.empty() || unionId.find(';') != std::string::npos || token.empty()) {
    return refuse(account::StoreError1001);
  }

  // `IsFitName` allows no ':'.
  const std::string name = "store:" + unionId;  // No registration can take it.
  const auto known = request.world.store.FindAccount(name);
  if (known && !ConstantTimeEquals(known->passwordHash, HashPassword(token, known->salt))) {
    return refuse(account::StoreError1002);
  }
  Admit(request, known ? known->userId : AddAccount(request.world.store, name, token));
  request.Reply(account::Succeeded);
  const int code = known ? account::StoreLoggedIn : account::StoreVerified;
  request.Reply(account::StoreVerification, JoinFields(code, unionId));
}

void RecordRealName(Request& request) {
  const auto [result] = request.Ints<1>();
  const bool passed = result == AutiManager::Minor || result == AutiManager::Adult;
  // A failed check leaves an earlier pass in place.
  if (passed) request.User().Record<RealName>().result = result;
  request.Reply(passed ? account::Succeeded : account::Failed);
}

void Reattach(Request& request) {
  const int userId = IntOf(request.value);
  if (request.UserId().value_or(userId) != userId) throw Error("the connection has another user");
  if (!request.world.store.HasUser(userId)) throw Error("there is no user {}", userId);
  request.LogIn(userId);
}

void Register(Request& request) {
  const auto& credentials = RecordOf<LoginDataDto>(request.value);
  const std::string& name = TextOf(credentials.accountStr);
  const std::string& password = TextOf(credentials.passwrodStr);
  // Fitness is tested before the lookup, so an unfit name gets `Unfit` whether or not it exists.
  if (!IsFitName(name) || !IsFitPassword(password)) return request.Reply(account::Unfit);
  if (request.world.store.FindAccount(name)) return request.Reply(account::Failed);
  // Registering doesn't log the user in.
  AddAccount(request.world.store, name, password);
  request.Reply(account::Succeeded);
}

void QuickRegister(Request& request) {
  World& world = request.world;
  std::string name;
  // Draws "dao" and six digits until no account has the name.
  do {
    name = fmt::format("dao{}", world.random.Range(100'000, 1'000'000));
  } while (world.store.FindAccount(name));
  // The answer carries the password in plain text, as the client can't know it otherwise; the
  // store gets its hash.
  const std::string password = ToHex(world.drawSecret(QuickPasswordBytes));
  AddAccount(world.store, name, password);
  request.Reply(MakeRef<UserKuaiSuRegisterResDataDto>(
      UserKuaiSuRegisterResDataDto{.account = name, .password = password, .reCode = account::Succeeded}));
}

void EnterGame(Request& request) {
  // `exchange` gives the old value and sets the new one, so the first entry answers `Novice` and
  // later ones `Novice + 1`.
  const bool guided = std::exchange(request.User().Record<Newcomer>().guided, true);
  request.Reply(guided ? account::Novice + 1 : account::Novice);
}

void ServeAccount(Request& request) {
  // A subcode without a case gets no answer.
  switch (request.subCode) {
    case account::Login:
      return Login(request);
    case account::Reattach:
      return Reattach(request);
    case account::Register:
      return Register(request);
    case account::StoreLogin:
      return StoreLogin(request);
    case account::RealName:
      return RecordRealName(request);
    case account::QuickRegister:
      return QuickRegister(request);
    case account::EnteredGame:
      return EnterGame(request);
  }
}

// Its constructor adds the route before any request is served.
const ServiceRegistration registration(op::Account, ServeAccount);

}  // namespace
}  // namespace qiluan::devserver
