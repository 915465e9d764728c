#include "platform/StoreKit.h"

#include "platform/Crypto.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Settings.h"

namespace qiluan {
namespace {

constexpr size_t TokenBytes = 16;
constexpr size_t UnionIdLength = 24;
constexpr int LocalFailure = 80000;

/// Logs in at once. The account is a random token that only the player can read, and its id is derived from that.
class LocalStoreLogin final : public StoreLogin {
 public:
  void Configure(const StoreSettings&, StoreRegion) override {}
  void InitLogin(const std::string&) override {}

  void Login(Callback<StoreError> done) override {
    std::optional<StoreError> error;
    try {
      const auto file = Device::Instance().DataFolder() / "StoreAccount.token";
      if (!std::filesystem::exists(file))
        WriteFile(file, ToHex(SecureRandom(TokenBytes)), std::filesystem::perms{0600});
      token_ = ReadFile(file);
    } catch (const std::exception& failure) {
      error = {LocalFailure, failure.what()};
    }
    done(error);
  }

  void FetchProfile(Callback<StoreProfile> done) override {
    if (!token_) return done(std::nullopt);
    const std::string id = ToHex(Sha256(*token_)).substr(0, UnionIdLength);
    done(StoreProfile{.name = "本地玩家", .openid = id, .unionid = id});
  }

  void GetCachedProfile(Callback<StoreProfile> done) override { FetchProfile(std::move(done)); }
  void GetAccessToken(Callback<std::string> done) override { done(token_); }
  void Logout() override { token_.reset(); }

 private:
  std::optional<std::string> token_;
};

/// Takes everybody for an adult, whose play time nobody counts.
class LocalAntiAddictionKit final : public AntiAddictionKit {
 public:
  void Init(Options options) override { options_ = std::move(options); }
  void StartUp(bool, const std::string&) override { options_.onResult(MayPlay); }
  void EnterGame() override {}
  void LeaveGame() override {}
  void Logout() override {}

 private:
  Options options_{};
};

}  // namespace

StoreSettings& StoreSettings::Current() { return Settings::Instance().Section<StoreSettings>("store"); }

StoreKit::StoreKit()
    : login(std::make_unique<LocalStoreLogin>()), antiAddiction(std::make_unique<LocalAntiAddictionKit>()) {}

}  // namespace qiluan
