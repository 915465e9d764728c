/*
 * Pins down how delimited text is read into entries under the rules of an EntryList. Text is split
 * into entries and entries into fields; an entry with a wrong number of fields is misshapen, and
 * one that the reader function returns nothing for is unreadable, and the list sets the treatment
 * of each separately. ReadEntries gives a vector and ReadEntryMap a map that also has a rule for
 * repeated keys. In both, an empty optional means that the text was refused, which differs from an
 * empty result.
 */
#include "base/EntryList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Error.h"
#include "base/Log.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using Pairs = std::vector<std::pair<int, int>>;

std::optional<Pairs> Read(std::string_view text, const EntryList& list) { return ReadEntries(text, list, TryIntPair); }

TEST(EntryList, BadEntriesAreTreatedAsTheListSays) {
  const EntryList skip{.misshapen = BadEntry::Skip, .unreadable = BadEntry::Skip};
  // Stop keeps what was read before the bad entry and drops the rest, so "x,1;2,3" gives an empty
  // list, not a refusal.
  const EntryList stop{.misshapen = BadEntry::Stop, .unreadable = BadEntry::Stop};
  // By default one bad entry refuses the whole text: "1,2;" fails because an empty entry follows
  // the last separator.
  const EntryList refuse{};
  const struct {
    std::string_view text;
    const EntryList& list;
    std::optional<Pairs> read;
  } cases[] = {
      {"1,2;3,4", refuse, Pairs{{1, 2}, {3, 4}}},
      {"", refuse, Pairs{}},
      {"1,2;", refuse, std::nullopt},
      {"1,2;;3,4", skip, Pairs{{1, 2}, {3, 4}}},
      {"1,2;3;4,5", skip, Pairs{{1, 2}, {4, 5}}},
      {"1,2;3,4,5;6,7", skip, Pairs{{1, 2}, {6, 7}}},
      {"1,2;x,4;5, 6 ", skip, Pairs{{1, 2}, {5, 6}}},
      {"1,2;3,99999999999;5,6", skip, Pairs{{1, 2}, {5, 6}}},
      {"1,2;3;4,5", stop, Pairs{{1, 2}}},
      {"1,2;3,x;4,5", stop, Pairs{{1, 2}}},
      {"x,1;2,3", stop, Pairs{}},
      {"1,2;3;4,5", refuse, std::nullopt},
      {"1,2;3,x", refuse, std::nullopt},
  };
  for (const auto& [text, list, read] : cases) EXPECT_EQ(Read(text, list), read) << text;
}

TEST(EntryList, LoggedEntriesFollowTheComplaint) {
  LogCapture errors(LogLevel::Error);
  const EntryList list{.misshapen = BadEntry::Log, .unreadable = BadEntry::Log, .complaint = "bad wave:"};
  EXPECT_EQ(Read("1,2;3;4,x;5,6", list), (Pairs{{1, 2}, {5, 6}}));
  EXPECT_THAT(errors.Take(), ElementsAre("bad wave:3", "bad wave:4,x"));
  // "0" has one field, so it is misshapen and skipped silently; "1,x" has the right shape but
  // cannot be read, so it is logged.
  const EntryList quietShape{.misshapen = BadEntry::Skip, .unreadable = BadEntry::Log, .complaint = "bad value:"};
  EXPECT_EQ(Read("0;1,x;2,3", quietShape), (Pairs{{2, 3}}));
  EXPECT_THAT(errors.Take(), ElementsAre("bad value:1,x"));
}

TEST(EntryList, TheTextForNoneAndTheEmptyText) {
  const EntryList zero{.none = "0"};
  // No text stands for an empty list here, so "" is one empty entry, skipped as misshapen.
  const EntryList split{.misshapen = BadEntry::Skip, .none = std::nullopt};
  EXPECT_EQ(Read("0", zero), Pairs{});
  EXPECT_EQ(Read("", zero), std::nullopt);  // one empty entry, which is misshapen
  EXPECT_EQ(Read("", split), Pairs{});
  // With one field allowed, the empty entry has a good shape and is read as an empty string.
  EXPECT_EQ(ReadEntries("", EntryList{.most = 1, .none = std::nullopt},
                        [](EntryFields fields) { return std::optional(std::string(fields[0])); }),
            std::vector<std::string>{""});
}

TEST(EntryList, SeparatorsAndFieldBounds) {
  const auto texts = [](std::string_view text, const EntryList& list) {
    return ReadEntries(text, list, [](EntryFields fields) {
      return std::optional(std::vector<std::string>(fields.begin(), fields.end()));
    });
  };
  using Texts = std::vector<std::vector<std::string>>;
  // Entries may differ in length within the bounds, and the empty field after "c;" is kept, which
  // gives two fields.
  EXPECT_EQ(texts("a;b/c;/d", {.entries = '/', .fields = ';', .least = 1, .most = 3}),
            (Texts{{"a", "b"}, {"c", ""}, {"d"}}));
  // With one field the entry is not split: a field separator in it is part of the field.
  EXPECT_EQ(texts("2003.1,0", {.entries = ',', .most = 1}), (Texts{{"2003.1"}, {"0"}}));
  EXPECT_EQ(texts("1,2,3;4,5", {.most = EntryList::AnyNumber}), (Texts{{"1", "2", "3"}, {"4", "5"}}));
  // "4,5" has two fields where three are required, and the default treatment refuses the whole
  // text.
  EXPECT_EQ(texts("1,2,3;4,5", {.least = 3, .most = 3}), std::nullopt);
}

TEST(EntryList, RepeatedKeysAreTreatedAsTheListSays) {
  const auto read = [](RepeatedKey repeated) {
    // Key 7 comes twice, with 1 and then 5: the rules give 1, 5, the sum 6, or a refusal of
    // everything.
    return ReadEntryMap("7,1;8,2;7,5", EntryList{.repeated = repeated}, TryIntPair);
  };
  EXPECT_THAT(*read(RepeatedKey::KeepFirst), ElementsAre(Pair(7, 1), Pair(8, 2)));
  EXPECT_THAT(*read(RepeatedKey::KeepLast), ElementsAre(Pair(7, 5), Pair(8, 2)));
  EXPECT_THAT(*read(RepeatedKey::Sum), ElementsAre(Pair(7, 6), Pair(8, 2)));
  EXPECT_EQ(read(RepeatedKey::Refuse), std::nullopt);
  // The sum would be one above the largest int, so it stays at that limit instead of wrapping.
  EXPECT_THAT(*ReadEntryMap("7,2147483647;7,1", EntryList{.repeated = RepeatedKey::Sum}, TryIntPair),
              ElementsAre(Pair(7, 2147483647)));
}

TEST(EntryList, ARefusedRepeatOrEntryReadsNothingEvenWhenAnotherWasSkipped) {
  const EntryList list{.misshapen = BadEntry::Skip, .repeated = RepeatedKey::Refuse};
  // Skipping "3" must not soften the other rule: the second key 1 still discards the pair already
  // read.
  EXPECT_EQ(ReadEntryMap("1,2;3;1,4", list, TryIntPair), std::nullopt);
  // A key equal to its own value is no repeat.
  EXPECT_THAT(*ReadEntryMap("1,2;3;4,4", list, TryIntPair), ElementsAre(Pair(1, 2), Pair(4, 4)));
}

TEST(EntryList, WhatTheReaderThrowsPassesThrough) {
  // ParseInt throws where the other readers return nothing, and Skip covers only the latter, so
  // the error leaves ReadEntries.
  const auto strict = [](EntryFields fields) { return std::optional(ParseInt(fields[0])); };
  EXPECT_THROW(ReadEntries("1;x", EntryList{.most = 1, .unreadable = BadEntry::Skip}, strict), Error);
}

}  // namespace
}  // namespace qiluan
