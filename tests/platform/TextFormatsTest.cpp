/*
 * Maps the same described records to XML and to JSON and back. Reference files show that XML from
 * elsewhere is understood, and a hand-made Pouch fixes the exact text that is written. Malformed
 * input must throw an Error that tells the line or the member. The two formats differ in detail:
 * XML leaves out a null member, whereas JSON writes it as null.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Hot/ServerInfo.h"
#include "base/Error.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Xml.h"
#include "services/account/UserSettingData.h"
#include "support/TestData.h"

namespace qiluan {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Its name differs from every other described type of the tests: the registry takes two types of one name in
// unnamed namespaces for one.
enum class GemGrade { Plain, Rare };
DESCRIBE_ENUM(GemGrade, Plain, Rare)

struct Gem {
  friend bool operator==(const Gem&, const Gem&) = default;

  GemGrade grade = GemGrade::Plain;
  DESCRIBE(Gem, (), grade)
};

struct Pouch {
  friend bool operator==(const Pouch&, const Pouch&) = default;

  std::string label;
  bool open = false;
  float weight = 0;
  std::optional<int> owner;
  std::vector<int> counts;
  std::vector<Gem> gems;
  DESCRIBE(Pouch, (), label, open, weight, owner, counts, gems)
};

// The label needs escaping in both formats, the weight has no exact binary form, and the owner is
// null.
const Pouch fullPouch{"<袋\">", true, 0.35f, std::nullopt, {1, -2}, {{GemGrade::Rare}}};

TEST(Xml, ReadsTheReferenceFilesAndWritesTheSettingsBack) {
  const std::string text = ReadFile(TestData("UserSettingData.xml"));
  const auto settings = ReadXml<UserSettingData>(text);
  EXPECT_EQ(settings.Account, "云<&>游");
  EXPECT_EQ(settings.AuBeiJingValue, 0.35f);
  EXPECT_EQ(settings.AuEffctValue, 0);
  // Attributes are compared after parsing, so differences in layout between the two texts don't
  // matter.
  EXPECT_EQ(ParseXml(WriteXml(View::Of(settings))).attributes, ParseXml(text).attributes);

  const auto info = ReadXml<ServerInfo>(ReadFile(TestData("ServerInfo.xml")));
  // The same checks run on the file as read and on a copy that has been written and read again.
  for (const auto& version : {info, ReadXml<ServerInfo>(WriteXml(View::Of(info)))}) {
    const auto patches = version.GameVersion.at(0).Patches.at(0);
    EXPECT_EQ(patches.Version, "2");
    EXPECT_EQ(patches.AllPathces.at(0).Size, 2560.5f);
  }
}

TEST(Xml, StoresOtherMembersAsElementsInTheirOrder) {
  // The owner is missing from the expected text because it is null. The quotation mark stays as it
  // is, since only an attribute would need it escaped.
  const std::string text = WriteXml(View::Of(fullPouch));
  EXPECT_THAT(text, testing::EndsWith(R"(">
  <label>&lt;袋"&gt;</label>
  <open>true</open>
  <weight>0.35</weight>
  <counts>
    <int>1</int>
    <int>-2</int>
  </counts>
  <gems>
    <Gem>
      <grade>Rare</grade>
    </Gem>
  </gems>
</Pouch>)"));
  EXPECT_EQ(ReadXml<Pouch>(text), fullPouch);
  // Readers of XML often trim or drop white space; a label made of it must come back unchanged.
  for (const char* label : {"", " ", "a\nb "}) {
    EXPECT_EQ(ReadXml<Pouch>(WriteXml(View::Of(Pouch{label}))).label, label);
  }
}

TEST(Xml, NamesTheLineOfWhatIsWrong) {
  // The document is well-formed, so that nothing but its depth of 100,000 can be at fault.
  std::string deep;
  for (int i = 0; i < 100'000; ++i) deep += "<a>";
  for (int i = 0; i < 100'000; ++i) deep += "</a>";
  const std::pair<std::string, std::string> cases[] = {
      {"", "line 1: malformed"},
      {"<Pouch>\n<label>\n</Pouch>", "line 3: malformed"},
      {"<Pouch/>\n<Pouch/>", "line 2: malformed XML: a second root"},
      {"<Pouch a='1' a='2'/>", "a is given twice"},
      {"<Gem/>", "the root is <Gem>, not <Pouch>"},
      {"\xEF\xBB\xBF<Pouch><!--\n-->\n<weight>heavy</weight></Pouch>", "line 3: weight"},
      {deep, "nested too deep"},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_THAT([&] { ReadXml<Pouch>(text); }, ThrowsMessage<Error>(HasSubstr(complaint)));
  }
}

TEST(Xml, ExpandsNoEntityOfTheDocument) {
  // The reference stays in the text as it was written, and the file it names isn't read.
  EXPECT_EQ(ParseXml("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>").text, "&e;");
}

TEST(Json, MapsARecordBothWays) {
  const std::string text =
      R"({"label":"<袋\">","open":true,"weight":0.35,"owner":null,"counts":[1,-2],"gems":[{"grade":"Rare"}]})";
  EXPECT_EQ(WriteJson(View::Of(fullPouch)), text);
  EXPECT_EQ(ReadJson<Pouch>(text), fullPouch);
  // Unknown members are skipped whatever they hold, and members not mentioned keep their defaults.
  EXPECT_EQ(ReadJson<Pouch>(R"({"unknown":[{}],"owner":3})"), Pouch{.owner = 3});
}

TEST(Json, NamesWhatIsWrongWithoutQuotingTheText) {
  // 2147483648 is one more than an int can hold, and 1e999 exceeds the range of a double. The path
  // in a message gives the index of the item, counted from 0.
  const std::pair<std::string, std::string> cases[] = {
      {"", "malformed JSON in line 1"},
      {"{\n\"label\": \"secret", "malformed JSON in line 2"},
      {R"({"weight":1e999})", "malformed JSON in line 1"},
      {R"({"open":"secret"})", "Pouch.open must be true or false"},
      {R"({"counts":[1,2147483648]})", "Pouch.counts[1] must be a whole number in range"},
      {R"({"gems":[{"grade":"secret"}]})", "Pouch.gems[0].grade must be a value of GemGrade"},
      {std::string(100'000, '['), "JSON is nested too deep"},
  };
  for (const auto& [text, complaint] : cases) {
    // The whole message must be equal, which proves that none of the word secret from the input
    // leaks into it.
    EXPECT_THAT([&] { ReadJson<Pouch>(text); }, ThrowsMessage<Error>(testing::StrEq(complaint)));
  }
}

}  // namespace
}  // namespace qiluan
