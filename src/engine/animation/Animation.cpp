/*
 * Turns an animator's text into states, and samples their tracks. ParseAnimation cuts the text at
 * each "}", ParseState cuts a piece into its head and statements, and ParseTrack or ParseEvent
 * reads the words of one statement. The words are views into the caller's text, while the names
 * and paths in a state are copies. A mistake throws, so the caller gets all states or none.
 * ValueAt relies on what parsing ensures: at least one key, in order of time.
 */
#include "engine/animation/Animation.h"

#include <map>
#include <span>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Strings.h"

namespace qiluan {
namespace {

using Easing = AnimationTrack::Easing;
using Property = AnimationTrack::Property;
using Words = std::span<const std::string_view>;

// Marks a key without "@seconds" until SpreadUntimedKeys gives it a time. SplitTime refuses
// negative times, so no written one equals it.
constexpr float Untimed = -1;

// Linear has no word: ParseTrack takes a last word that isn't listed here for a value.
const std::map<std::string_view, Easing> Easings = {
    {"in", Easing::In}, {"out", Easing::Out}, {"smooth", Easing::Smooth}};
const std::map<std::string_view, Property> Properties = {{"x", Property::X},
                                                         {"y", Property::Y},
                                                         {"scale", Property::Scale},
                                                         {"scaleX", Property::ScaleX},
                                                         {"scaleY", Property::ScaleY},
                                                         {"rotation", Property::Rotation},
                                                         {"opacity", Property::Opacity},
                                                         {"color", Property::Color},
                                                         {"fill", Property::Fill},
                                                         {"pivotX", Property::PivotX}};

// Each curve leads from 0 to 1, so the keys themselves are met. At t = 0.25, In gives 0.0625, Out
// 0.4375 and Smooth 0.15625.
float Ease(Easing easing, float t) {
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::In:
      return t * t;
    case Easing::Out:
      return t * (2 - t);
    case Easing::Smooth:
      return t * t * (3 - 2 * t);
  }
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  while (!(text = Trim(text)).empty()) {
    words.push_back(text.substr(0, text.find_first_of(" \t\r\n")));
    text.remove_prefix(words.back().size());
  }
  return words;
}

/// "a/b/name" as "a/b" and "name".
std::pair<std::string, std::string> SplitPath(std::string_view word) {
  const size_t slash = word.rfind('/');
  if (slash == std::string_view::npos) return {"", std::string(word)};
  return {std::string(word.substr(0, slash)), std::string(word.substr(slash + 1))};
}

/// "word@seconds" as its two parts.
std::pair<std::string_view, float> SplitTime(std::string_view word, float length, float fallback) {
  const auto parts = TrySplit<2>(word, '@');
  if (!parts) return {word, fallback};
  const float time = ParseFloat((*parts)[1]);
  if (time < 0 || time > length) throw Error("\"{}\" lies outside its state", word);
  return {(*parts)[0], time};
}

// Needs at least one key. The ends are timed first, so that the search below finds a timed key
// from any position. Four untimed values over 2 seconds land at 0, 0.67, 1.33 and 2: the second is
// 0 + (2 - 0) / 3, and the third goes on from there with (2 - 0.67) / 2. A single untimed value
// gets time 0.
void SpreadUntimedKeys(std::vector<AnimationTrack::Key>& keys, float length) {
  if (keys.front().time == Untimed) keys.front().time = 0;
  if (keys.back().time == Untimed) keys.back().time = length;
  for (auto key = keys.begin() + 1; key != keys.end(); ++key) {
    const auto timed = std::find_if(key, keys.end(), [](const auto& next) { return next.time != Untimed; });
    const float before = key[-1].time;
    // Equal times pass, and make the value jump.
    if (timed->time < before) throw Error("a value at {} follows one at {}", timed->time, before);
    if (timed != key) key->time = before + (timed->time - before) / static_cast<float>(timed - key + 1);
  }
}

glm::vec4 ParseValue(Property property, std::string_view text) {
  if (property != Property::Color) return glm::vec4(ParseFloat(text));
  const Color color = Color::Parse(text);
  return {color.r, color.g, color.b, color.a};
}

AnimationTrack ParseTrack(Words words, float length) {
  const auto [path, name] = SplitPath(words.front());
  const Property* property = FindValue(Properties, name);
  if (!property) throw Error("\"{}\" cannot be animated", name);

  AnimationTrack track{.path = path, .property = *property, .easing = ValueOr(Easings, words.back())};
  // Drops the property and, if there is one, the easing: "y 0 90 out" leaves "0 90". With a lone
  // word the count can't fall below zero, since no property is called like an easing.
  const Words values = words.subspan(1, words.size() - (track.easing == Easing::Linear ? 1 : 2));
  if (values.empty()) throw Error("\"{}\" has no value", name);
  for (const std::string_view word : values) {
    const auto [value, time] = SplitTime(word, length, Untimed);
    track.keys.push_back({time, ParseValue(*property, value)});
  }
  SpreadUntimedKeys(track.keys, length);
  return track;
}

AnimationEvent ParseEvent(Words words, float length) {
  if (words.size() != 2) throw Error("\"call\" takes one action");
  // Without "@seconds" the action runs at the state's end.
  const auto [target, time] = SplitTime(words[1], length, length);
  const auto [path, action] = SplitPath(target);
  return {time, path, action};
}

AnimationState ParseState(std::string_view text) {
  const auto parts = TrySplit<2>(text, '{');
  const auto head = SplitWords(parts ? parts->front() : "");
  const bool loops = head.size() == 3 && head.back() == "loop";
  // Text without exactly one "{" leaves the head empty and is refused here, so `parts` is set from
  // here on.
  if (head.size() != 2 && !loops) throw Error("\"{}\" is not \"name seconds {{ ... }}\"", Trim(text));

  AnimationState state{.name = std::string(head[0]), .length = ParseFloat(head[1]), .loops = loops};
  // A loop needs some length, because Animator::Update divides by it. A state of 0 seconds that
  // doesn't loop is allowed.
  if (state.length < 0 || (loops && state.length == 0)) throw Error("\"{}\" is too short", state.name);
  for (const std::string_view statement : Split(parts->back(), ';')) {
    const auto words = SplitWords(statement);
    if (words.empty()) continue;
    if (words.front() == "call") {
      state.events.push_back(ParseEvent(words, state.length));
    } else {
      state.tracks.push_back(ParseTrack(words, state.length));
    }
  }
  // The animator walks the events with an index, so they must be in order. Those of the same
  // moment keep their written order.
  std::ranges::stable_sort(state.events, {}, &AnimationEvent::time);
  return state;
}

}  // namespace

glm::vec4 AnimationTrack::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.value;
  // The next key is later than `time` and the last one isn't, so the divisor is above zero. From 0
  // at 0 s to 90 at 0.8 s with Out, time 0.2 gives t = 0.25, eased to 0.4375, hence 39.375.
  return Lerp(last.value, next->value, Ease(easing, (time - last.time) / (next->time - last.time)));
}

std::vector<AnimationState> ParseAnimation(std::string_view text) {
  const auto pieces = Split(text, '}');
  // What follows the last "}" must be blank, and is no state.
  if (!Trim(pieces.back()).empty()) throw Error("\"{}\" lacks its \"}}\"", Trim(pieces.back()));
  std::vector<AnimationState> states;
  for (const std::string_view piece : std::span(pieces).first(pieces.size() - 1)) states.push_back(ParseState(piece));
  return states;
}

}  // namespace qiluan
