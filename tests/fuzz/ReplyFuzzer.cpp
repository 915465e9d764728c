#include <fuzzer/FuzzedDataProvider.h>

#include <map>

#include "base/Strings.h"
#include "engine/input/Gestures.h"
#include "engine/ui/Stage.h"
#include "fuzz/Fuzzer.h"
#include "net/EncodeTool.h"
#include "net/NetMsgCenter.h"
#include "net/ServerProtocol.h"
#include "play/EnterGame.h"
#include "play/Survey.h"

// An input is a few steps in a running game: replies, taps and waits. Random bytes would fail every handler's first
// check, so a reply's value is made by editing one that has really travelled, and a new feature needs no seeds. The
// game outlives the input: to see a finding again, run the fuzzer on the corpus with the same -seed.

namespace qiluan {
namespace {

constexpr int InputsPerGame = 50'000;
constexpr int MostSteps = 8;
constexpr int InputsPerSurvey = 128;
constexpr int InputsPerFrame = 8;
constexpr int HighestSubCode = 40;
constexpr std::string_view Separators = ";,/|:";
constexpr int EdgeNumbers[] = {0, 1, -1, 2, 5, 6, 9, 10, 81, 100, 8100, 99'999'999, 100'000'000, INT_MAX, INT_MIN};
constexpr const char* OddWords[] = {"", " ", "a", "1.5", "1e38", "nan", "-0", "99999999999", "<size=300>长", "\xff"};

/// Makes values out of those that the client and the server have sent each other.
class Forger {
 public:
  void Learn(std::string_view frame) {
    std::string cache(frame);
    const std::string body = EncodeTool::DecodePacket(cache).value();
    const NetMsg message = EncodeTool::DecodeMsg(body);
    bodies_[{message.opCode, message.subCode}] = body;
  }

  NetMsg Forge(FuzzedDataProvider& input) const {
    NetMsg message = AnyKnown(input);
    if (input.ConsumeBool()) {
      message.opCode = input.ConsumeIntegralInRange(-1, op::Count);
      message.subCode = input.ConsumeIntegralInRange(-1, HighestSubCode);
    }
    switch (input.ConsumeIntegralInRange(0, 7)) {
      case 0:
        return message;
      case 1:
        return {message.opCode, message.subCode, Number(input)};
      case 2:
        return {message.opCode, message.subCode, EditedText("0", input)};
      default:
        return {message.opCode, message.subCode, Edited(message.value, input)};
    }
  }

 private:
  NetMsg AnyKnown(FuzzedDataProvider& input) const {
    const std::pair codes(input.ConsumeIntegralInRange(0, op::Count), input.ConsumeIntegralInRange(0, HighestSubCode));
    const auto found = bodies_.lower_bound(codes);
    const size_t any = (codes.first * HighestSubCode + codes.second) % bodies_.size();
    const bool hasOpCode = found != bodies_.end() && found->first.first == codes.first;
    return EncodeTool::DecodeMsg((hasOpCode ? found : std::next(bodies_.begin(), any))->second);
  }

  static int Number(FuzzedDataProvider& input) {
    // The ids of the tables lie a little above round thousands.
    if (input.ConsumeBool()) return input.PickValueInArray(EdgeNumbers);
    const int thousands = input.ConsumeIntegralInRange(0, 31);
    return thousands * 1000 + input.ConsumeIntegralInRange(0, 15);
  }

  static std::string Field(FuzzedDataProvider& input) {
    return input.ConsumeIntegralInRange(0, 7) == 7 ? input.PickValueInArray(OddWords) : std::to_string(Number(input));
  }

  /// Replaces, adds or drops a few fields.
  static std::string EditedText(std::string text, FuzzedDataProvider& input) {
    for (int edits = input.ConsumeIntegralInRange(1, 6); edits > 0; --edits) {
      const size_t place = input.ConsumeIntegralInRange<size_t>(0, text.size());
      const size_t end = std::min(text.find_first_of(Separators, place), text.size());
      const size_t start = end == 0 ? 0 : text.find_last_of(Separators, end - 1) + 1;
      const char separator = Separators[input.ConsumeIntegralInRange<size_t>(0, Separators.size() - 1)];
      switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
          text.erase(start, end + 1 - start);
          break;
        case 1:
          text += separator + text;
          break;
        case 2:
          text.insert(end, separator + Field(input));
          break;
        default:
          text.replace(start, end - start, Field(input));
      }
    }
    return text;
  }

  static void EditMember(View member, FuzzedDataProvider& input) {
    if (member.type->kind == Kind::Int32) member.As<int>() = Number(input);
    if (member.type->kind == Kind::List) member.type->resize(member.data, input.ConsumeIntegralInRange(0, 3));
    if (member.type != &TypeOf<WireText>()) return;
    WireText& text = member.As<WireText>();
    text = input.ConsumeIntegralInRange(0, 7) == 7 ? WireText() : EditedText(text.value_or(""), input);
  }

  static Value Edited(const Value& value, FuzzedDataProvider& input) {
    if (const std::string* text = value.AsText()) return EditedText(*text, input);
    const auto* record = value.AsAnyRecord();
    if (!record) return Number(input);
    for (const Member& member : record->type->members) {
      if (input.ConsumeBool()) EditMember(member.In(record->data.get()), input);
    }
    return value;
  }

  std::map<std::pair<int, int>, std::string> bodies_;
};

/// A client in the game, kept across inputs, since a start costs as much as thousands of them. It is replaced after
/// many, so that what the replies have piled up does not slow the run down.
class Game {
 public:
  void Play(FuzzedDataProvider& input) {
    if (inputs_ % InputsPerGame == 0) Start();
    // Finding the reachable controls, a tap, a picture and a long wait each cost as much as a hundred replies, so they
    // come once in a while. A tap on a place that has changed meanwhile taps whatever is there now, as a player's
    // would.
    if (inputs_ % InputsPerSurvey == 0) {
      Stage().Paint();
      controls_ = play::ReachableControls();
      canTap_ = canWait_ = true;
    }
    ++inputs_;
    for (int step = 0; step < MostSteps && input.remaining_bytes() > 0; ++step) Step(input);
    // What the replies started runs, and what they sent is answered. A frame costs as much as many replies, and the
    // game goes on after the input, so it runs a few inputs later.
    if (inputs_ % InputsPerFrame == 0) Engine::Current().Step();
    session_->TakeSent();
    session_->TakeToasts();
  }

 private:
  void Start() {
    controls_.clear();
    session_.reset();
    session_.emplace(play::SessionOptions{.seed = inputs_ + 1});
    session_->Server().traffic.Add([this](std::string_view frame) { forger_.Learn(frame); });
    play::EnterGame(*session_);
  }

  void Step(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 15)) {
      case 0:
        // One long frame: the fixed steps catch up, and the routines find their time passed.
        if (std::exchange(canWait_, false)) Engine::Current().Step(input.ConsumeIntegralInRange(1, 30) * 0.1);
        return;
      case 1:
        if (!controls_.empty() && std::exchange(canTap_, false)) {
          Tap(controls_[input.ConsumeIntegral<uint8_t>() % controls_.size()].point);
        }
        return;
      default:
        return NetMsgCenter::Instance().Dispatch(forger_.Forge(input));
    }
  }

  Forger forger_;
  std::optional<play::Session> session_;
  std::vector<play::ReachableControl> controls_;
  bool canTap_ = false;
  bool canWait_ = false;
  uint64_t inputs_ = 0;
};

}  // namespace

// The game keeps what the replies make, so libFuzzer's check of each input for leaks would find one nearly every
// time, and scan the whole heap for it. And much of what an input covers comes of the
// state that the inputs before it left, so weighting the inputs by the rare features they met would favour chance,
// at the cost of a third of the time. Flags given on the command line come later, and win.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> arguments(*argv, *argv + *argc);
  static char noLeakCheck[] = "-detect_leaks=0";
  static char noEntropic[] = "-entropic=0";
  arguments.insert(arguments.begin() + 1, {noLeakCheck, noEntropic});
  arguments.push_back(nullptr);
  *argc = static_cast<int>(arguments.size() - 1);
  *argv = arguments.data();
  return 0;
}

void Fuzz(std::string_view input) {
  static Game& game = *new Game;
  const LogCapture errors(LogLevel::Error);
  FuzzedDataProvider provider(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  game.Play(provider);
}

}  // namespace qiluan
