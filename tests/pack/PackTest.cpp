/*
 * Packs small source trees and checks what comes out: tables built from sheets, the bundle
 * configuration, the complaints about bad sources and the files written to disk. PackFiles returns
 * the package in memory, and the tests open its archives and read them back as the program's own
 * types. Bad sources go through Complaint, which turns the packer's exception into text to search.
 */
#include "FrameWork/data/ConfigTableManager.h"
#include "FrameWork/res/AssetBundleConfig.h"
#include "FrameWork/tools/AESTools.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "pack/ContentTest.h"
#include "platform/Nrbf.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A sheet's columns are matched to the fields described here by name, whatever their order.
struct SampleRow {
  int Id = 0;
  std::string Name;
  float Reach = 0;
  std::string Allies;
  std::string Icon;
  DESCRIBE(SampleRow, (), Id, Name, Reach, Allies, Icon)
};

// A sheet is read into the class it is named after, so SampleTable.tsv needs this type, registered
// by the fixture below.
struct SampleTable {
  std::vector<SampleRow> DataMap;
  DESCRIBE(SampleTable, (), DataMap)
};

class PackTest : public ContentTest {
 protected:
  PackTest() { RegisterTypes<SampleTable>(); }
};

TEST_F(PackTest, ATableGetsItsDefaultsFormulasAndTheRowsOfEveryFeature) {
  // In the first row Reach is left out and becomes Id / 4 = 0.25, and the escaped \n in Name
  // becomes a line break. @for repeats its row for n = 2 and 3: twice(2) is 4.0, stored as the Id
  // 4, with the name 第2. The sheet in b adds Id 7 with an empty Name and Reach 0, so the defaults
  // hold just for the sheet that sets them.
  const Package packed = PackFiles({{"a/dot.svg", Dot},
                                    {"a/SampleTable.tsv",
                                     "# Comment\n@asset Icon\n@default Icon a/dot\n@default Reach =Id / 4\n"
                                     "@lua function twice(n) return 2.0 * n end\n"
                                     "Name\tId\tReach\n一\\n二\t1\n@for n 2 3\n=\"第\" .. n\t=twice(n)\t9\n"},
                                    {"b/SampleTable.tsv", "Id\n7\n"}});
  const Archive tables = Archive::FromBytes(packed.files.at("GameData/tables"));
  const Ref<SampleTable> table = ReadNrbf<SampleTable>(tables.Read(TablePath<SampleTable>()));
  std::vector<std::string> rows;
  for (const SampleRow& row : table->DataMap) rows.push_back(fmt::format("{} {} {}", row.Id, row.Name, row.Reach));
  EXPECT_THAT(rows, ElementsAre("1 一\n二 0.25", "4 第2 9", "6 第3 9", "7  0"));
  // The short name from @default is stored as the full path, with .png in place of .svg.
  EXPECT_EQ(table->DataMap[0].Icon, "Assets/GameCS/QiluanXianlv/Res/a/dot.png");
}

TEST_F(PackTest, ABadRowIsRefusedWithItsLine) {
  // In "1,9;0;8,1" the number before the comma is looked up: 1 exists, 0 counts as none and 8
  // fails. The pattern ,(%d+) picks the 9 instead. The find check holds for Id 1, as 1 * 1 is
  // there, but not for Id 2, as 4 is not. In spin, pcall would catch an ordinary error and loop
  // on, so the time limit has to get past it.
  const struct {
    const char *directive, *row, *complaint;
  } cases[] = {
      {"@unique Id", "1", "Id 1 is taken by"},
      {"@ref Allies SampleTable.Id", "2\t1\t1,9;0;8,1", "Allies names 8, which is no SampleTable.Id"},
      {"@ref Allies SampleTable.Id ,(%d+)", "2\t1\t1,9", "Allies names 9"},
      {"@asset Icon", "2\t1\t\ta/none", "there is no asset \"a/none\""},
      {"@check Reach > 0 -- never hits", "2", "the row fails the check Reach > 0 -- never hits"},
      {"@check find('SampleTable', 'Id', Id * Id)", "2", "the row fails the check"},
      {"#", "two", "Id: "},
      {"#", "=1 +", "formula"},
      {"@lua function spin() while true do pcall(spin) end end", "=spin()", "formula:1: the script ran too long"},
      {"#", "2\t1\t\t\tmore", "5 cells for 4 columns"},
  };
  for (const auto& [directive, row, complaint] : cases) {
    const std::string sheet = fmt::format("{}\nId\tReach\tAllies\tIcon\n1\t1\n{}\n", directive, row);
    EXPECT_THAT(Complaint({{"a/SampleTable.tsv", sheet}}), HasSubstr(fmt::format("SampleTable.tsv:4: {}", complaint)));
  }
}

TEST_F(PackTest, OtherBadSourcesAreRefused) {
  // Both x.txt files clash although their features differ, because files under resources share one
  // set of names.
  const std::pair<Files, const char*> cases[] = {
      {{{"a/Broken.lua", "local x = 1\nx = = 2"}}, "a/Broken.lua:2"},
      {{{"a/Unknown.tsv", "Id\n1"}}, "Unknown is no registered table class"},
      {{{"a/notes.doc", ""}}, "no kind of source"},
      {{{"a/resources/x.txt", ""}, {"b/resources/x.txt", ""}}, "is also made from"},
      // These two words have the same CRC-32, which a common beginning and end don't change.
      {{{"a/plumless.txt", ""}, {"a/buckeroo.txt", ""}}, "has the CRC of"},
  };
  for (const auto& [files, complaint] : cases) EXPECT_THAT(Complaint(files), HasSubstr(complaint));
}

TEST_F(PackTest, TheConfigurationPlacesWindowsAndListsDependencies) {
  // folders.tsv gives the folder icons a path of its own, so the sprite is Assets/Icons/dot.png,
  // and both the source name and that path must find it.
  const Files files{{"folders.tsv", "name\tfolder\nicons\tAssets/Icons"},
                    {"art/icons/dot.svg", Dot},
                    {"a/UIQLMLFightPanel.xml", R"(<node><Image sprite="art/icons/dot"/></node>)"},
                    {"a/resources/UI/Early.xml", R"(<node><Image sprite="Assets/Icons/dot.png"/></node>)"}};
  package = PackFiles(files);
  // Packing the same sources twice has to give the same bytes.
  EXPECT_EQ(package.files, PackFiles(files).files);

  const Archive archive = Archive::FromBytes(package.files.at("GameData/assetbundleconfig"));
  const auto list = ReadNrbf<AssetBundleConfig>(archive.Read("AssetbundleConfigBianry"))->ABList;
  const auto window =
      std::ranges::find(list, "Assets/GameCS/QiluanXianlv/Res/ui/uiqlpanel07/UIQLMLFightPanel.prefab", &ABBase::Path);
  ASSERT_NE(window, list.end());
  // The window's path has its own folder, yet the bundle is still named after the source folder a.
  // It depends on art, where the sprite comes from.
  EXPECT_EQ(window->ABName, "a");
  EXPECT_THAT(window->ABDependsMap, ElementsAre("art"));

  // A resource has its sprites while no bundle is open.
  Resources::Instance().Use(Bundle::LoadFromBytes(package.files.at("resources")));
  EXPECT_TRUE(Resources::Load<Template>("UI/Early")->Instantiate()->GetComponent<Image>()->sprite);
}

TEST_F(PackTest, WritingRemovesWhatAnEarlierRunLeftAndCanEncipher) {
  const TemporaryFolder content, out;
  PackFiles({{"old/x.txt", ""}}).WriteTo(out.Path());
  WriteFile(out / "notes/mine.txt", "");
  WriteFile(content / "new/y.txt", "hello");
  Pack({.content = content.Path(), .encipher = true}).WriteTo(out.Path());

  // The second run removes the bundle that the first one wrote, but must leave notes/mine.txt,
  // which no run made.
  EXPECT_FALSE(std::filesystem::exists(out / "GameData/old"));
  EXPECT_TRUE(std::filesystem::exists(out / "notes/mine.txt"));
  // Decrypting with the bundle password has to give back a readable archive, so the enciphering
  // covers the file as a whole.
  const auto plain = AESTools::AESFileByteDecrypt(out / "GameData/new", CipherSettings::Current().bundlePassword);
  EXPECT_EQ(Archive::FromBytes(plain.value()).Read("Assets/GameCS/QiluanXianlv/Res/new/y.txt"), "hello");
}

}  // namespace
}  // namespace qiluan
