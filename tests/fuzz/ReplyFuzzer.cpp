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

constexpr int InputsPerGame = 300;
constexpr int MostSteps = 12;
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

/// A client in the game, which is replaced now and then, before the replies have left nothing of it to break.
class Game {
 public:
  void Play(FuzzedDataProvider& input) {
    if (inputs_++ % InputsPerGame == 0) Start();
    for (int step = 0; step < MostSteps && input.remaining_bytes() > 0; ++step) Step(input);
    session_->GetClient().GetEngine().Run(2 * Engine::FrameTime);
    Stage().Paint();
    session_->TakeSent();
    session_->TakeToasts();
  }

 private:
  void Start() {
    session_.reset();
    session_.emplace(play::SessionOptions{.seed = inputs_});
    session_->Server().traffic.Add([this](std::string_view frame) { forger_.Learn(frame); });
    play::EnterGame(*session_);
  }

  void Step(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 7)) {
      case 0:
        return Engine::Current().Run(input.ConsumeIntegralInRange(0, 30) * 0.1);
      case 1:
      case 2:
        if (const auto controls = play::ReachableControls(); !controls.empty()) {
          Tap(controls[input.ConsumeIntegral<uint8_t>() % controls.size()].point);
        }
        return;
      default:
        return NetMsgCenter::Instance().Dispatch(forger_.Forge(input));
    }
  }

  Forger forger_;
  std::optional<play::Session> session_;
  uint64_t inputs_ = 0;
};

}  // namespace

void Fuzz(std::string_view input) {
  static Game& game = *new Game;
  const LogCapture errors(LogLevel::Error);
  FuzzedDataProvider provider(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  game.Play(provider);
}

}  // namespace qiluan
