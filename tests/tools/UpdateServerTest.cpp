/*
 * Runs the update server on a free port and fetches from it over HTTP, to check which paths it
 * serves and that a taken port is an error.
 */
#include "devserver/UpdateServer.h"

#include <gtest/gtest.h>

#include "base/Error.h"
#include "platform/Files.h"
#include "platform/Http.h"

namespace qiluan::devserver {
namespace {

TEST(UpdateServer, ServesNothingOutsideItsFolder) {
  const TemporaryFolder data;
  WriteFile(data / "storage/a/bundle", "bytes");
  WriteFile(data / "accounts", "secret");
  std::filesystem::create_symlink(data / "accounts", data / "storage/link");
  const UpdateServer server(data / "storage", 0);

  EXPECT_EQ(SendHttp({.url = server.BaseAddress() + "a/bundle"}).body, "bytes");
  // "%2e" is an encoded dot, so the second key climbs out of the folder once decoded. "link" lies
  // inside but points out, "a" and "" are folders, and "%00" would cut a C string back to the
  // existing "a/bundle".
  for (const std::string& key : std::vector<std::string>{"../accounts", "a/%2e%2e/%2e%2e/accounts", "link", "a", "",
                                                         "a/bundle%00", data / "accounts"}) {
    EXPECT_EQ(SendHttp({.url = server.BaseAddress() + key}).status, 404) << key;
  }
}

TEST(UpdateServer, RefusesAPortInUse) {
  const UpdateServer first("nowhere", 0);
  const std::string address = first.BaseAddress();
  // The port follows the address's last colon.
  EXPECT_THROW(UpdateServer("nowhere", std::stoi(address.substr(address.rfind(':') + 1))), Error);
}

}  // namespace
}  // namespace qiluan::devserver
