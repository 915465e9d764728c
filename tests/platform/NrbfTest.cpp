/*
 * Compares the reader and writer of the .NET binary format with reference files, byte for byte
 * where the writer is involved. Described structs serve as targets, and ReadNrbf either returns a
 * value or a typed reference, or throws an Error that names the fault. Streams that the writer
 * can't produce are put together from the small record builders further down. The last tests limit
 * nesting, expansion and truncation.
 */
#include "platform/Nrbf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FrameWork/res/AssetBundleConfig.h"
#include "FrameWork/tools/AudioManager.h"
#include "base/Error.h"
#include "net/ServerProtocol.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "support/TestData.h"

namespace qiluan {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The value of a reference frame, after its length, opcode and subcode.
std::string StreamOf(const std::string& frame) { return ReadFile(TestData(frame + ".frame")).substr(12); }

// Fire is 7 and not 1, so a mix-up of an enumerator's value with its position would show.
enum class Phase { Wood, Fire = 7 };
DESCRIBE_ENUM(Phase, Wood, Fire)

struct Leaf {
  friend bool operator==(const Leaf&, const Leaf&) = default;

  // A default other than zero tells a member that was absent from one that was read as zero.
  int n = 5;
  DESCRIBE(Leaf, (), n)
};

// Has a member for each shape the mapping must carry: plain values, optionals, a nested record,
// and lists of numbers, enumerators, optional texts and further lists.
struct EveryKind {
  friend bool operator==(const EveryKind&, const EveryKind&) = default;

  bool truth = false;
  int64_t large = 0;
  float single = 0;
  double precise = 0;
  Phase phase = Phase::Wood;
  std::optional<int> maybe;
  std::optional<std::string> absent;
  Leaf leaf;
  std::vector<float> numbers;
  std::vector<Phase> phases;
  std::vector<std::optional<std::string>> texts;
  std::vector<std::vector<Leaf>> nested;
  DESCRIBE(EveryKind, (), truth, large, single, precise, phase, maybe, absent, leaf, numbers, phases, texts, nested)
};

// Refers to its own type, so a stream can nest it to any depth, share it or close a cycle with it.
struct Tree {
  std::vector<Ref<Tree>> branches;
  DESCRIBE(Tree, (), branches)
};

TEST(Nrbf, ReadsAndWritesIntegersAndTextsAsTheReferenceDoes) {
  std::string longText;
  // The character takes three bytes in UTF-8, so the text has 600. Lengths are stored in groups of
  // seven bits, low group first, which makes this one two bytes long: 0xD8 0x04.
  for (int i = 0; i < 200; ++i) longText += "仙";
  const std::pair<std::string, Value> cases[] = {
      {"int", 12345}, {"text", "42;2004,0,1500/2005,3,99999999/2001,0,7;炼气"}, {"text-long", longText}};
  for (const auto& [frame, value] : cases) {
    // The list of allowed classes can stay empty, since these streams hold no class.
    EXPECT_EQ(ReadNrbf(StreamOf(frame), {}), value) << frame;
    EXPECT_EQ(WriteNrbf(value), StreamOf(frame)) << frame;
  }
  EXPECT_TRUE(ReadNrbf(WriteNrbf(Value()), {}).IsNone());
}

TEST(Nrbf, WritesRecordsBackAsTheReferenceDoes) {
  const std::array allowed{&TypeOf<LoginDataDto>(),       &TypeOf<UserKuaiSuRegisterResDataDto>(),
                           &TypeOf<AnnoDataDto>(),        &TypeOf<QLUserAllPropIDListDto>(),
                           &TypeOf<UserAttribute01Dto>(), &TypeOf<XiuLianAttributeDto>()};
  for (const char* frame : {"login", "quick-register", "announcements", "items", "attributes", "cultivation"}) {
    // Reading alone could hide a lost detail; writing the value back to identical bytes can't.
    EXPECT_EQ(WriteNrbf(ReadNrbf(StreamOf(frame), allowed)), StreamOf(frame)) << frame;
  }
}

TEST(Nrbf, TellsNullFromEmptyAndFollowsReferences) {
  const auto announcements = ReadNrbf<AnnoDataDto>(StreamOf("announcements"))->msgs;
  ASSERT_EQ(announcements.size(), 2u);
  // The first message has an empty text and the second a null one. The two must stay distinct,
  // hence the optional member.
  EXPECT_EQ(announcements[0]->msgTx, "");
  EXPECT_EQ(announcements[1]->Id, 2);
  EXPECT_EQ(announcements[1]->titleTx, "标题2");
  EXPECT_EQ(announcements[1]->msgTx, std::nullopt);
  EXPECT_EQ(ReadNrbf<AnnoDataDto>(StreamOf("announcements-20"))->msgs.size(), 20u);

  const auto partners = ReadNrbf<QLAllHuoBanDataMapDto>(StreamOf("partners"));
  EXPECT_EQ(partners->jiPingMapStr, "7;8");
  EXPECT_EQ(partners->chuanShuoMapStr, std::nullopt);
  EXPECT_EQ(partners->xianPingMapStr, "");
}

TEST(Nrbf, ReadsTheReferenceTables) {
  const std::string bytes = ReadFile(TestData("AudioDataConfig.bytes"));
  const auto sounds = ReadNrbf<AudioDataConfig>(bytes);
  EXPECT_THAT(sounds->DataMap,
              ElementsAre(testing::Field(&AudioData::Id, 16000), testing::Field(&AudioData::LoadPath, "Assets/b.wav")));
  // The typed record is written back as well, not only the untyped value of the test above.
  EXPECT_EQ(WriteNrbf(sounds), bytes);

  const auto assets = ReadNrbf<AssetBundleConfig>(ReadFile(TestData("AssetBundleConfig.bytes")))->ABList;
  ASSERT_EQ(assets.size(), 2u);
  // The checksum in the table is that of the asset's path, not of its content.
  EXPECT_EQ(assets[0].Crc, Crc32Of("Assets/a.prefab"));
  EXPECT_THAT(assets[0].ABDependsMap, ElementsAre("art", "fonts"));
  EXPECT_EQ(assets[1].ABName, "art");
  EXPECT_THAT(assets[1].ABDependsMap, testing::IsEmpty());
}

TEST(Nrbf, CarriesEveryKindOfMember) {
  // The initialisers follow the order of declaration: maybe holds a zero, which must not turn into
  // null, and absent stays null.
  EveryKind record{true, -(1LL << 40), 0.35f, 1e300, Phase::Fire, 0, std::nullopt, {9}};
  record.numbers = {1.5f, -2};
  record.phases = {Phase::Fire, Phase::Wood};
  record.texts = {"a", std::nullopt, ""};
  // An empty list stands next to one of 600 records, so that both ends are covered inside a nested
  // list.
  record.nested = {{}, std::vector<Leaf>(600, {3})};
  EXPECT_EQ(*ReadNrbf<EveryKind>(WriteNrbf(View::Of(record))), record);
}

// Streams made by hand, since no writer would make them.

std::string Int(int number) { return {reinterpret_cast<const char*>(&number), sizeof number}; }
// Writes the length as a single byte, so the text must be shorter than 128 bytes.
std::string Text(const std::string& text) { return static_cast<char>(text.size()) + text; }
// Frames the records as a stream: the header names object 1 as root and gives version 1.0, record
// 0x0c declares library 2, and 0x0b ends the stream.
std::string Stream(const std::string& records) {
  return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + "\x0c" + Int(2) + Text("GameClient") + records + "\x0b";
}
/// The head of the root record, with one member that may hold anything.
std::string Root(const std::string& className, const std::string& member) {
  // Record 5 is a class with its members and their types. The 2 after the member's name is the
  // type Object, and the last number refers to the library that Stream declares. The member's
  // value must follow as the next record.
  return "\5" + Int(1) + Text(className) + Int(1) + Text(member) + "\2" + Int(2);
}
// Stands for an object that is defined elsewhere in the stream under this id.
std::string Reference(int id) { return "\x09" + Int(id); }
// An array of objects. Its items follow as records, so the caller must append as many as the
// length asks for, or a run of nulls.
std::string Array(int id, int length) { return "\x10" + Int(id) + Int(length); }
// One record that fills several array items with null.
std::string Nulls(int count) { return "\x0e" + Int(count); }
// A generic list as .NET stores it: an array of items and a separate count. The type bytes are 2
// for an object, then 0 for a primitive, which 8 makes a 32-bit integer. The object always takes
// id 3, so items must use other ids.
std::string ListOf(const std::string& items, int size) {
  return "\4" + Int(3) + Text("System.Collections.Generic.List`1[[Tree]]") + Int(2) + Text("_items") + Text("_size") +
         "\2\0\x08"s + items + Int(size);
}

TEST(Nrbf, SkipsUnknownMembersAndKeepsTheDefaultsOfAbsentOnes) {
  // The unknown class has one member of type Char, which is stored as UTF-8 and is three bytes
  // long here. To skip it, the reader must still work out that length, or it would lose its place
  // in the stream.
  const std::string foreign = "\4" + Int(3) + Text("Anything") + Int(1) + Text("c") + "\0\3"s + "仙";
  EXPECT_EQ(ReadNrbf<Leaf>(Stream(Root("Leaf", "other") + foreign))->n, 5);
}

TEST(Nrbf, NamesWhatIsWrongWithAHostileStream) {
  const std::string root = Root("Tree", "branches");
  std::string deep = root;
  // Each array holds the next as its only item. A reader that recursed without a limit would
  // exhaust the stack.
  for (int id = 3; id < 100'000; ++id) deep += Array(id, 1);
  // Each stream breaks one rule. The length ff ff ff ff 07 is well-formed and means 2147483647,
  // far more than is left, while a fifth byte of ff asks for a sixth and is malformed.
  // Reference(3) inside the list makes the list its own array of items. Bytes that aren't valid
  // UTF-8 appear in the message as replacement characters.
  const std::pair<std::string, std::string> cases[] = {
      {StreamOf("unknown-class"), "\"ServerProtocol.NotAWireRecord\" of \"ServerProtocol\" is not allowed"},
      {StreamOf("int"), "the root is no Tree"},
      {"not a stream", "header is missing"},
      {Stream(root + "\6" + Int(3) + "\xff\xff\xff\xff\x07"), "truncated"},
      {Stream(root + "\6" + Int(3) + "\xff\xff\xff\xff\xff"), "length is malformed"},
      {Stream(root + "\6" + Int(3) + Text("x")), "branches holds a text, which is no list"},
      {Stream(root + Array(3, -1)), "count is negative"},
      {Stream(root + Array(3, 2) + Nulls(3)), "run of nulls is longer"},
      {Stream(root + Array(3, 2) + Nulls(0)), "run of nulls is empty"},
      {Stream(root + Array(3, INT32_MAX) + Nulls(INT32_MAX)), "out of proportion"},
      {Stream(root + ListOf(Array(4, 2) + Nulls(2), 3)), "_size of 3 for 2 items"},
      {Stream(root + ListOf(Array(4, 2) + Nulls(2), -1)), "_size of -1"},
      {Stream(root + ListOf(Reference(3), 0)), "no array of items"},
      {Stream(root + Reference(77)), "object 77 is missing"},
      {Stream(root + Array(1, 0)), "id 1 is used twice"},
      {Stream(root + "\1" + Int(3) + Int(9)), "class that was not declared"},
      {Stream(root + Array(3, 1) + Reference(1)), "cycle"},
      {Stream(root + Array(3, 1) + "\4" + Int(4) + Text("Other") + Int(0)), "\"Other\" of \"\", which is no Tree"},
      {Stream(root + Array(3, 1) + "\4" + Int(4) + Text("Ot\xe4\xba") + Int(0)),
       "\"Ot\uFFFD\uFFFD\" of \"\", which is no"},
      {Stream(deep), "nested too deep"},
  };
  for (const auto& [bytes, complaint] : cases) {
    EXPECT_THAT([&] { ReadNrbf<Tree>(bytes); }, ThrowsMessage<Error>(HasSubstr(complaint)));
  }
}

TEST(Nrbf, BoundsWhatReferencesCanStandFor) {
  // Wraps a tree repeatedly, each level referring fanOut times to the one below. Memory holds
  // levels + 1 trees, but following each reference separately multiplies them.
  const auto chain = [](int levels, size_t fanOut) {
    auto tree = MakeRef<Tree>();
    for (int level = 0; level < levels; ++level) tree = MakeRef<Tree>(Tree{std::vector(fanOut, tree)});
    return WriteNrbf(tree);
  };
  EXPECT_EQ(ReadNrbf<Tree>(chain(3, 4))->branches[3]->branches.size(), 4u);
  // Only 26 trees exist, yet followed in full they stand for 4 to the power of 25, about 10 to the
  // power of 15, at the bottom.
  EXPECT_THAT([&] { ReadNrbf<Tree>(chain(25, 4)); }, ThrowsMessage<Error>(HasSubstr("out of proportion")));
  // With a single branch per level nothing multiplies, so here the depth alone must be refused.
  EXPECT_THAT([&] { ReadNrbf<Tree>(chain(500, 1)); }, ThrowsMessage<Error>(HasSubstr("nested too deep")));
}

TEST(Nrbf, RefusesEveryTruncation) {
  const std::string bytes = ReadFile(TestData("AssetBundleConfig.bytes"));
  // Stops one byte short of the full size, as the whole file is valid.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_THROW(ReadNrbf<AssetBundleConfig>(bytes.substr(0, size)), Error) << size;
  }
}

}  // namespace
}  // namespace qiluan
