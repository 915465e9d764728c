#include <gmock/gmock.h>

#include <csignal>

#include "platform/Files.h"
#include "support/Programs.h"

namespace qiluan {
namespace {

using testing::Each;
using testing::MatchesRegex;

// Under CI there is no sound card, and the libraries that SDL tries in turn have their say on the terminal unless
// they are kept quiet. Whatever the machine, the client's terminal holds its own log and nothing else.
TEST(TerminalTest, HoldsOnlyTheClientsLogWhereverItLooksForSound) {
  TemporaryFolder folder;
  const ServerProgram server(folder / "server");
  ChildProcess client(server.ClientCommand(folder / "client", "dummy", /*isHeard=*/true));
  client.AwaitLine(LoginWindowLine);
  EXPECT_EQ(client.End(SIGTERM), 0);
  EXPECT_THAT(client.Lines(), Each(MatchesRegex("[0-9:.]+ [IWE] .*")));
}

}  // namespace
}  // namespace qiluan
