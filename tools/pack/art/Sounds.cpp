/*
 * Turns a score in text form into the bytes of a WAV file. SynthesiseSound hands the score's words
 * to a Zither one after another; a word changes a setting, the time or the loop flag, or mixes
 * plucked strings into one shared sample buffer at the current time. Finish then gives that buffer
 * away, folded onto itself if the score loops, and EncodeWav squeezes the samples into 16-bit
 * numbers behind a header.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "pack/art/Art.h"

namespace qiluan {
namespace {

constexpr int SampleRate = 22050;
constexpr int Partials = 8;
constexpr double AttackSeconds = 0.003;
constexpr double DecayPerRing = 7;   ///< A fall of 60 dB.
constexpr double PluckPoint = 0.18;  ///< As a fraction of the string.
constexpr double MaxSeconds = 120;

size_t SampleCount(double seconds) {
  if (seconds > MaxSeconds) throw Error("a sound lasts at most {} seconds", MaxSeconds);
  return static_cast<size_t>(std::lround(seconds * SampleRate));
}

double Frequency(std::string_view note) {
  constexpr std::string_view Semitones = "C D EF G A B";
  const bool sharp = note.size() == 3 && note[1] == '#';
  const size_t semitone = note.size() == 2u + sharp ? Semitones.find(note.front()) : std::string_view::npos;
  if (semitone == std::string_view::npos || note.back() < '0' || note.back() > '8') {
    throw Error("\"{}\" is no note", note);
  }
  // A's index in Semitones is 9, hence the final 9: A4 gives 0 + 9 + 0 - 9 = 0 and so 440 Hz,
  // while C#4 gives 0 + 0 + 1 - 9 = -8, about 277 Hz.
  const int fromA4 = (note.back() - '4') * 12 + static_cast<int>(semitone) + sharp - 9;
  return 440 * std::exp2(fromA4 / 12.0);
}

/// Plays a score, word by word, into samples.
class Zither {
 public:
  void Play(std::string_view word) {
    if (const auto setting = TrySplit<2>(word, '=')) return Set((*setting)[0], Parse<double>((*setting)[1]));
    if (word == "loop") {
      loops_ = true;
    } else if (word == "|") {
      // Starts another voice at the beginning. The settings carry over, and length_ keeps the end
      // of the longest voice.
      time_ = 0;
    } else {
      if (word != "-") {
        for (const std::string_view note : Split(word, '+')) Pluck(Frequency(note));
      }
      time_ += step_;
      length_ = std::max(length_, SampleCount(time_));
    }
  }

  std::vector<double> Finish() && {
    if (samples_.empty() || length_ == 0) throw Error("the score has no note");
    if (!loops_) return std::move(samples_);
    std::vector<double> loop(length_);
    // What rings on past the end is mixed into the start, going round as often as needed: a single
    // note with step 0.1 and ring 0.6 folds 13230 samples into a loop of 2205.
    for (size_t i = 0; i < samples_.size(); ++i) loop[i % length_] += samples_[i];
    return loop;
  }

 private:
  void Set(std::string_view name, double value) {
    double* setting = name == "step" ? &step_ : name == "ring" ? &ring_ : name == "gain" ? &gain_ : nullptr;
    if (!setting) throw Error("a score has no setting \"{}\"", name);
    if (value <= 0) throw Error("{} must be above 0", name);
    *setting = value;
  }

  /// A string's overtones are weaker the higher they are, and die away sooner.
  void Pluck(double frequency) {
    const size_t start = SampleCount(time_);
    const size_t count = SampleCount(ring_);
    samples_.resize(std::max(samples_.size(), start + count));
    // A partial at or above half the sample rate would alias to a false pitch, so C8 at 4186 Hz
    // gets two partials instead of eight.
    for (int partial = 1; partial <= Partials && partial * frequency < SampleRate / 2.0; ++partial) {
      const double strength = gain_ * std::sin(partial * PluckPoint * std::numbers::pi) / std::pow(partial, 1.6);
      const double decay = DecayPerRing * std::sqrt(partial) / ring_;
      for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // The rise over the first 66 samples or so spares the click of a sudden start.
        const double envelope = std::min(1.0, t / AttackSeconds) * std::exp(-decay * t);
        samples_[start + i] += strength * envelope * std::sin(2 * std::numbers::pi * partial * frequency * t);
      }
    }
  }

  std::vector<double> samples_;
  size_t length_ = 0;
  double time_ = 0;
  double step_ = 0.1;
  double ring_ = 0.6;
  double gain_ = 0.5;
  bool loops_ = false;
};

std::string LittleEndian(size_t value, int bytes) {
  std::string text;
  // The lowest byte goes first. A negative sample has wrapped round in size_t, which leaves its
  // two's complement in the low bytes: -1 becomes FF FF.
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
  return text;
}

std::string Chunk(std::string id, const std::string& body) { return id + LittleEndian(body.size(), 4) + body; }

/// One channel of 16 bits. Loud chords are rounded off rather than clipped.
std::string EncodeWav(const std::vector<double>& samples) {
  constexpr int Pcm = 1, Channels = 1, SampleBytes = 2;
  const std::string format = LittleEndian(Pcm, 2) + LittleEndian(Channels, 2) + LittleEndian(SampleRate, 4) +
                             LittleEndian(size_t{SampleRate} * SampleBytes, 4) + LittleEndian(SampleBytes, 2) +
                             LittleEndian(SampleBytes * 8, 2);
  std::string data;
  for (const double sample : samples) data += LittleEndian(std::lround(std::tanh(sample) * 32767), SampleBytes);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace

std::string SynthesiseSound(std::string_view score) {
  Zither zither;
  for (const std::string_view word : Split(score, ' ')) {
    if (!word.empty()) zither.Play(word);
  }
  return EncodeWav(std::move(zither).Finish());
}

}  // namespace qiluan
