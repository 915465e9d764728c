/*
 * Runs the HTTP client against servers on this machine. SendHttp returns a finished reply, while
 * HttpTransfer also exposes progress. Failures to get a reply are told by the error text, and an
 * HTTP status such as 404 is still a reply.
 */
#include <gmock/gmock.h>

#include <latch>

#include "base/Strings.h"
#include "platform/Http.h"
#include "support/LoopbackServer.h"

namespace qiluan {
namespace {

using namespace std::chrono_literals;
using enum LoopbackServer::Scheme;
using testing::HasSubstr;

TEST(Http, AnErrorStatusIsAReplyWithItsBody) {
  // The body has a zero byte in the middle, so its length of 3 survives only if it's never handled
  // as a C string.
  LoopbackServer server(Http, 404, std::string("a\0b", 3));
  const HttpTransfer transfer({.url = server.Address() + "/x"});
  EXPECT_FALSE(transfer.Reply().IsNetworkError());
  EXPECT_FALSE(transfer.Reply().IsSuccess());
  EXPECT_EQ(transfer.Reply().body, std::string("a\0b", 3));
  EXPECT_EQ(transfer.BytesReceived(), 3);
  EXPECT_EQ(transfer.Progress(), 1);
}

TEST(Http, OnlyLoopbackMayDoWithoutHttps) {
  for (const char* url : {"http://example.com/", "http://127.0.0.1.example.com/", "http://127.0.0.1@example.com/",
                          "http://128.0.0.1/", "file:///etc/passwd", "ftp://127.0.0.1/"}) {
    EXPECT_EQ(SendHttp({.url = url}).error, "the address must use HTTPS") << url;
  }
  EXPECT_EQ(SendHttp({.url = ""}).error, "the address is malformed");
}

TEST(Http, LoopbackIgnoresTheProxy) {
  // A request sent through this proxy would fail. The exemption variables are cleared so that they
  // can't be the reason it is bypassed.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  LoopbackServer server(Http, 200, "direct");
  EXPECT_EQ(SendHttp({.url = server.Address()}).body, "direct");
}

TEST(Http, ACertificateMustBeTrustedAndNameTheHost) {
  LoopbackServer server(Https, 200, "secret");
  const LoopbackServer stranger(Https, 200, "");
  const std::string byName = ReplaceAll(server.Address(), "127.0.0.1", "localhost");
  // Three ways to fail: no authority given, the authority of another server, and the right
  // authority with a host name the certificate doesn't cover.
  EXPECT_THAT(SendHttp({.url = server.Address()}).error, HasSubstr("certificate"));
  EXPECT_THAT(SendHttp({.url = server.Address(), .caFile = stranger.CaFile()}).error, HasSubstr("certificate"));
  EXPECT_THAT(SendHttp({.url = byName, .caFile = server.CaFile()}).error, HasSubstr("certificate"));
  // The handshake must fail before any request is sent, so the server has seen none.
  EXPECT_TRUE(server.Take().empty());
  EXPECT_EQ(SendHttp({.url = server.Address(), .caFile = server.CaFile()}).body, "secret");
}

TEST(Http, RefusesAnOversizedReplyAndABrokenHeader) {
  LoopbackServer server(Http, 200, std::string(100, 'x'));
  // The limit is inclusive: 100 bytes pass at 100 and fail at 99.
  EXPECT_TRUE(SendHttp({.url = server.Address(), .maxReplyBytes = 100}).IsSuccess());
  EXPECT_EQ(SendHttp({.url = server.Address(), .maxReplyBytes = 99}).error, "the reply is larger than 99 bytes");
  // The line break in the value would otherwise start a second header, C.
  EXPECT_TRUE(SendHttp({.url = server.Address(), .headers = {{"A", "b\r\nC: d"}}}).IsNetworkError());
}

TEST(Http, ASilentServerEndsInATimeOutOrACancellation) {
  // Declared before the server, so that it outlives the server whose handler refers to it.
  std::latch release(1);
  LoopbackServer server(Http, [&](const auto&) {
    release.wait();
    return HttpReply{200};
  });
  EXPECT_THAT(SendHttp({.url = server.Address(), .timeout = 20ms}).error, HasSubstr("Timeout"));
  // The temporary transfer is destroyed at the end of this statement, while the handler is still
  // holding back its reply.
  EXPECT_FALSE(HttpTransfer({.url = server.Address(), .timeout = 0ms}).IsDone());
  // Without this the handler would wait forever.
  release.count_down();
}

}  // namespace
}  // namespace qiluan
