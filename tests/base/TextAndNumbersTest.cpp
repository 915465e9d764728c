/*
 * Fixes the edge cases of the text, number, random and ordered map helpers. Parsing refuses
 * anything doubtful by throwing, while arithmetic and conversion never fail but stop at the limits
 * of int.
 */
#include <gmock/gmock.h>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Strings.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int Max = 2'147'483'647;
// Written as a subtraction because 2147483648 does not fit an int, even with a minus before it.
constexpr int Min = -Max - 1;

TEST(Strings, SplittingKeepsEmptyFields) {
  EXPECT_THAT(Split(";a;;", ';'), ElementsAre("", "a", "", ""));
  EXPECT_THAT(Split("", ';'), ElementsAre(""));

  LogCapture errors(LogLevel::Error);
  // The trailing separator makes a third, empty field, so the text is refused and logged whole.
  EXPECT_FALSE(SplitExactly<2>("1;2;", ';', "bad:"));
  EXPECT_THAT(errors.Take(), ElementsAre("bad:1;2;"));
}

TEST(Strings, Utf8IsDecodedStrictlyAndMeasuredInUtf16Units) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé仙𠀀")), "aé仙𠀀");
  // The last character lies outside the basic plane and takes two units: 1 + 1 + 1 + 2 = 5.
  EXPECT_EQ(Utf16Length("aé仙𠀀"), 5);
  for (const char* broken : {"\x80", "\xE4\xBB", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    // Each byte of a broken sequence becomes its own replacement mark, so three bad bytes give
    // three marks.
    EXPECT_EQ(DecodeUtf8(broken), std::u32string(std::strlen(broken), U'\uFFFD'));
  }
}

TEST(Numbers, ParsingIsStrict) {
  const struct {
    const char* text;
    int number;
  } good[] = {{"-42", -42}, {" +7\n", 7}, {"2147483647", Max}, {"-2147483648", Min}};
  for (auto [text, number] : good) EXPECT_EQ(ParseInt(text), number);
  for (const char* bad : {"", " ", "4.5", "1x", "+-1", "2147483648", "0x10"}) EXPECT_THROW(ParseInt(bad), Error) << bad;
  for (const char* bad : {"nan", "inf", "1e99", "1,5"}) EXPECT_THROW(ParseFloat(bad), Error) << bad;
}

TEST(Numbers, ResultsSaturate) {
  EXPECT_EQ(SaturatingAdd(Max, 1), Max);
  // The true result is 2147483648, one more than an int can hold.
  EXPECT_EQ(SaturatingSubtract(0, Min), Max);
  EXPECT_EQ(SaturatingMultiply(Max, -2), Min);
  EXPECT_EQ(TruncateToInt(-1.9f), -1);
  EXPECT_EQ(TruncateToInt(2147483648.0f), Max);
  EXPECT_EQ(TruncateToInt(-INFINITY), Min);
  EXPECT_EQ(TruncateToInt(NAN), 0);
}

TEST(Numbers, PairsSkipWhatIsNoPairAndKeepTheFirstOfAKey) {
  EXPECT_THAT(ParseIntPairs("2004,10;2005,5;2004,3", ';'), ElementsAre(Pair(2004, 10), Pair(2005, 5)));
  EXPECT_THAT(ParseIntPairs("2004,10;word;7;1,2,3", ';'), ElementsAre(Pair(2004, 10)));
  EXPECT_THAT(ParseIntPairs("", ';'), testing::IsEmpty());
}

TEST(Random, IntegersExcludeTheUpperBound) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  // An empty range gives its lower bound.
  EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(OrderedMap, KeepsInsertionOrderAndTheFirstValue) {
  OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {9, 'c'}, {5, 'd'}};
  map.erase(1);
  // An erased key that is set again goes to the end, not back to its old place.
  map[1] = 'e';
  EXPECT_THAT(map, ElementsAre(Pair(9, 'a'), Pair(5, 'd'), Pair(1, 'e')));
}

}  // namespace
}  // namespace qiluan
