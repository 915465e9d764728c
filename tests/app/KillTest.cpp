#include <csignal>
#include <regex>
#include <thread>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/items/ItemMessages.h"
#include "services/account/AccountMessages.h"
#include "support/Programs.h"
#include "support/ServerTest.h"
#include "support/TestData.h"

// The moments of the kills differ from run to run, and what is expected holds for any of them. For a longer hunt, run
// these with --gtest_repeat and --gtest_shuffle, which changes the seed each time.

namespace qiluan {
namespace {

using namespace testing;

class KillTest : public EngineTest {
 protected:
  void KillSoon(ChildProcess& program, int mostMicroseconds) {
    std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, mostMicroseconds)));
    EXPECT_EQ(program.End(SIGKILL), -SIGKILL) << Join(program.Lines(), "\n");
  }

  /// Counting its log's lines spreads the kills over the start-up, however fast the machine is.
  void KillWhileItStarts(ChildProcess& client, int mostLines) {
    for (int lines = random.Range(0, mostLines); lines > 0; --lines) client.ReadLine();
    KillSoon(client, 3000);
  }

  TemporaryFolder folder;
  Random random{static_cast<uint64_t>(GTEST_FLAG_GET(shuffle) ? UnitTest::GetInstance()->random_seed() : 1)};
};

/// The files that a write cut short would leave, in the folder and below.
std::vector<std::string> Temporaries(const std::filesystem::path& folder) {
  static const std::regex naming(R"(.+\.qiluan-[A-Za-z0-9]{6})");
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (std::regex_match(entry.path().filename().string(), naming)) found.push_back(entry.path().string());
  }
  return found;
}

/// The number after the last line of keep_saving.lua that begins with `word`.
std::optional<int> LastTold(const ChildProcess& client, const std::string& word) {
  std::optional<int> told;
  for (const std::string& line : client.Lines()) {
    if (line.starts_with(word + ' ')) told = ParseInt(line.substr(word.size() + 1));
  }
  return told;
}

TEST_F(KillTest, AClientKilledInItsFirstStartStartsAgain) {
  const ServerProgram server(folder / "server");
  for (int round = 0; round < 3; ++round) {
    const auto command = server.ClientCommand(folder / std::to_string(round), "dummy");
    ChildProcess killed(command);
    KillWhileItStarts(killed, 8);

    ChildProcess client(command);
    client.AwaitLine(LoginWindowLine);
    EXPECT_EQ(client.End(SIGTERM), 0);
    EXPECT_THAT(client.Lines(), Each(Not(HasSubstr(" E "))));
  }
  EXPECT_THAT(Temporaries(folder.Path()), IsEmpty());
}

// Only `play` can work the client's controls without a display. Its server dies with it.
TEST_F(KillTest, AKilledClientKeepsItsAccountAndItsSettings) {
  const std::vector<std::string> command{BuiltProgram("play"), "--verbose", "--data", folder.Path(),
                                         TestData("keep_saving.lua")};
  std::optional<int> user, saved, saving;
  for (int round = 0; round < 3; ++round) {
    ChildProcess starting(command);
    KillWhileItStarts(starting, 30);
    if (LastTold(starting, "saving")) {
      saved = LastTold(starting, "saved").value_or(*LastTold(starting, "found"));
      saving = LastTold(starting, "saving");
    }

    ChildProcess client(command);
    client.AwaitLine("saved ");
    KillSoon(client, 20'000);
    if (user) EXPECT_EQ(LastTold(client, "user"), user);
    if (saved) EXPECT_THAT(LastTold(client, "found"), AnyOf(saved, saving));
    user = LastTold(client, "user");
    saved = LastTold(client, "saved");
    saving = LastTold(client, "saving");
  }
  // The last kill may have cut a save short; the next start clears what it left.
  ChildProcess last({BuiltProgram("play"), "--data", folder.Path(), TestData("enter_game.lua")});
  EXPECT_EQ(last.End(0), 0) << Join(last.Lines(), "\n");
  EXPECT_THAT(Temporaries(folder.Path()), IsEmpty());
}

/// Sends a request and waits for the first answer. None when the server has gone.
std::optional<NetMsg> Ask(ClientPeer& peer, const NetMsg& request, int answerSubCode) {
  peer.SendMsg(request);
  while (true) {
    const bool isReceiving = peer.IsReceiving();
    while (auto message = peer.Dequeue()) {
      if (message->opCode == request.opCode && message->subCode == answerSubCode) return message;
    }
    if (!isReceiving) return std::nullopt;
    std::this_thread::yield();
  }
}

TEST_F(KillTest, AKilledServerKeepsEveryChangeThatItConfirmed) {
  const LogCapture lostConnections(LogLevel::Warning);
  const Value credentials = MakeRef<LoginDataDto>(LoginDataDto{.accountStr = "player01", .passwrodStr = "password"});
  std::optional<int> confirmed;
  for (int round = 0; round < 5; ++round) {
    ChildProcess starting({BuiltProgram("devserver"), "--data", folder.Path(), "--port", "0"});
    KillSoon(starting, 40'000);

    ServerProgram server(folder.Path());
    ClientPeer peer;
    peer.Connect("127.0.0.1", server.Port());
    if (round == 0) Ask(peer, {op::Account, account::Register, credentials}, account::RegisterResult);
    const int user = IntOf(Ask(peer, {op::Account, account::Login, credentials}, account::UserId).value().value);
    const auto addStones = [&](int count) -> std::optional<int> {
      const auto answer = Ask(peer, {op::Items, items::ReportStones, JoinFields(user, count)}, items::StoneCount);
      return answer ? std::optional(ParseIntList(TextOf(answer->value), ',').at(1)) : std::nullopt;
    };

    // The request that was under way may have been committed too.
    const int found = addStones(0).value();
    if (confirmed) EXPECT_THAT(found, AnyOf(*confirmed, *confirmed + 1));
    confirmed = found;
    const std::jthread killer([&] { KillSoon(server, 30'000); });
    while (const auto count = addStones(1)) confirmed = count;
  }
  EXPECT_THAT(errors.Take(), Each(StartsWith("sending")));
  EXPECT_THAT(Temporaries(folder.Path()), IsEmpty());
}

}  // namespace
}  // namespace qiluan
