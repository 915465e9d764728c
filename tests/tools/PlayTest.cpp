/*
 * Runs small Lua scenarios through RunScenario and checks the list of failures it returns, where
 * an empty list means success. The first test covers which errors make a scenario fail; the second
 * reads back the recorded traffic and compares two runs.
 */
#include <gmock/gmock.h>

#include "net/EncodeTool.h"
#include "net/Opcodes.h"
#include "platform/Files.h"
#include "play/Scenario.h"
#include "services/account/AccountMessages.h"

namespace qiluan {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PlayTest : public testing::Test {
 protected:
  std::vector<std::string> Play(const std::string& code, play::SessionOptions options = {}) {
    // Each call overwrites this file. Its name matters, as the failures expected below quote it
    // with the line number.
    const std::filesystem::path file = folder / "scenario.lua";
    WriteFile(file, code);
    return play::RunScenario(file, options);
  }

  TemporaryFolder folder;
};

TEST_F(PlayTest, AScenarioFailsOnItsOwnErrorOrOnAnErrorLineLeftUnread) {
  // The error is raised in the button's handler, not in the scenario's own code. It therefore
  // shows up as an unread error line instead of stopping the script.
  constexpr const char* FailingButton =
      "wait_for('UILoginPanel')\n"
      "find('UILoginPanel', 'btnYSYes').onClick:Add(function() error('snapped') end)\n"
      "tap('UILoginPanel', 'btnYSYes')\n";
  EXPECT_THAT(Play("wait_for('UILoginPanel')"), IsEmpty());
  EXPECT_THAT(Play("wait_for('UILoginPanel')\nerror('broken')"), ElementsAre(HasSubstr("scenario.lua:2: broken")));
  EXPECT_THAT(Play("wait_for('UILoginPanel')\ntap('UILoginPanel', 'btnNone')"),
              ElementsAre(HasSubstr("there is no field btnNone")));
  EXPECT_THAT(Play(FailingButton), ElementsAre(testing::AllOf(HasSubstr("unread error:"), HasSubstr("snapped"))));
  // Calling `errors()` reads the line, so the same scenario now passes.
  EXPECT_THAT(Play(std::string(FailingButton) + "assert(#errors() == 1)"), IsEmpty());
}

/// The frames of a capture, as opcode and subcode; throws unless they follow one another to its end.
std::vector<std::pair<int, int>> FramesOf(std::string capture) {
  std::vector<std::pair<int, int>> frames;
  // DecodePacket takes each frame off the front of `capture`, which is why that is passed by
  // value. The loop ends when no whole frame is left; bytes that remain then belong to a broken
  // one.
  while (const auto body = EncodeTool::DecodePacket(capture)) {
    const NetMsg message = EncodeTool::DecodeMsg(*body);
    frames.emplace_back(message.opCode, message.subCode);
  }
  if (!capture.empty()) throw std::runtime_error("the capture ends in part of a frame");
  return frames;
}

TEST_F(PlayTest, ACaptureHoldsBothDirectionsAndASeededRunRepeatsIt) {
  const auto capture = [&](int run) {
    // Each run has its own file, so the second can't find or extend the first one's capture.
    const std::filesystem::path file = folder / fmt::format("run{}.bin", run);
    // The scenario answers in the server's place.
    const std::string scenario =
        fmt::format("enter_game()\nreply({}, {}, {})", op::Account, account::NoviceFlag, account::Novice);
    EXPECT_THAT(Play(scenario, {.seed = 7, .capture = file}), IsEmpty());
    return ReadFile(file);
  };
  const std::string first = capture(1);
  const auto frames = FramesOf(first);
  // The pairs may stand anywhere in the capture, among the other messages of entering the game.
  EXPECT_THAT(frames, Contains(std::pair(op::Account, account::QuickRegister)));
  EXPECT_THAT(frames, Contains(std::pair(op::Account, account::NoviceFlag)));
  // The comparison is byte for byte, so a value that depends on real time or on chance beyond the
  // seed would show up here.
  EXPECT_EQ(capture(2), first);
}

}  // namespace
}  // namespace qiluan
