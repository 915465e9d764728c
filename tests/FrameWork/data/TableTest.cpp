/*
 * Installs a small ore table as an asset and looks it up through the table manager, a typed
 * manager and the text manager. The table manager decodes the text asset into an object and keeps
 * that object, while the text is given back, which a reference count of -1 shows. Lookups then
 * work from the kept object until the tables are noted as changed.
 */
#include "FrameWork/data/Table.h"

#include "FrameWork/data/TxconfigManager.h"
#include "base/Error.h"
#include "engine/assets/TextAsset.h"
#include "platform/Archive.h"
#include "platform/Nrbf.h"
#include "support/PackageTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct OreData : TableRow {
  int Id = 0;
  std::string Name;
  DESCRIBE(OreData, (), Id, Name)
};

struct OreDataConfig : ExcelBase {
  void Init() override { ++inits; }

  std::vector<OreData> DataMap;
  int inits = 0;
  DESCRIBE(OreDataConfig, (), DataMap)
};

struct OtherConfig : ExcelBase {};

// The member pointers tell the base which list holds the rows and which field is the key.
class OreDataManager : public TableManager<OreDataManager, &OreDataConfig::DataMap, &OreData::Id> {};

class TableTest : public PackageTest {
 protected:
  void InstallOres(std::vector<OreData> rows) {
    OreDataConfig table;
    table.DataMap = std::move(rows);
    AddAsset("tables", path, WriteNrbf(View::Of(table)));
    Install();
  }

  // FindData without a path must arrive at this one, whose file is named after the table class.
  const std::string path = "Assets/FrameWork/Res/Data/GameDataBinaryConfig/OreDataConfig.bytes";
  ConfigTableManager& tables = ConfigTableManager::Instance();
  OreDataManager& ores = OreDataManager::Instance();
};

TEST_F(TableTest, AKeptTableIsInitialisedOnceAndAFreshOneNever) {
  InstallOres({{.Id = 1}});
  const auto kept = tables.FindData<OreDataConfig>();
  EXPECT_EQ(tables.FindData<OreDataConfig>(path), kept);
  EXPECT_EQ(tables.LoadConfigByBinary<OreDataConfig>(path), kept);
  EXPECT_THAT(infos.Take(), testing::Contains("重复加载了数据,路径为:" + path).Times(1));
  EXPECT_EQ(kept->inits, 1);
  // The table kept for this path is of another class, so none is returned. When nothing is kept
  // yet, the same request throws, as a later test shows.
  EXPECT_FALSE(tables.FindData<OtherConfig>(path));

  const auto fresh = tables.GetDataNoCache<OreDataConfig>();
  EXPECT_NE(fresh, kept);
  EXPECT_EQ(fresh->inits, 0);
  EXPECT_EQ(fresh->DataMap.size(), 1u);
  EXPECT_EQ(References(path), -1);
}

TEST_F(TableTest, AMissingTableIsLoggedAndYieldsNone) {
  Install();
  EXPECT_FALSE(tables.FindData<OreDataConfig>(""));
  EXPECT_THAT(infos.Take(), testing::Contains("空路径"));
  EXPECT_FALSE(tables.FindData<OreDataConfig>());
  EXPECT_FALSE(ores.GetData(1));
  EXPECT_FALSE(ores.GetConfig());
  // FindData, GetData and GetConfig each try the load again, since a failure is not remembered.
  EXPECT_THAT(errors.Take(), testing::Contains("加载数据失败,请检查路径:" + path).Times(3));
}

TEST_F(TableTest, ATableOfAnotherClassIsLoggedThrownAndGivenBack) {
  InstallOres({});
  EXPECT_THROW(tables.FindData<OtherConfig>(path), Error);
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("OreDataConfig")));
  EXPECT_EQ(References(path), -1);
}

TEST_F(TableTest, EveryLookUpYieldsItsOwnCopyOfTheFirstRow) {
  InstallOres({{.Id = 7, .Name = "铁"}, {.Id = 7, .Name = "铜"}});
  // Both changes go to copies. The next lookup must still find the first of the two rows with Id 7
  // as it was stored.
  ores.GetData(7)->Name = "changed";
  ores.GetConfig()->DataMap[0].Name = "changed";
  EXPECT_EQ(ores.GetData(7)->Name, "铁");
  EXPECT_FALSE(ores.GetData(8));
}

TEST_F(TableTest, ATableIsReadAgainOnlyAfterAPatch) {
  InstallOres({{.Id = 7}});
  ASSERT_TRUE(ores.GetData(7));
  OreDataConfig patched;
  patched.DataMap = {{.Id = 8}};
  WriteFile(package / "GameData/tables", WriteArchive({{path, WriteNrbf(View::Of(patched))}}));
  // The new archive is on disk, yet the kept table answers until the change is noted.
  EXPECT_TRUE(ores.GetData(7));
  tables.NoteTablesChanged();
  EXPECT_FALSE(ores.GetData(7));
  EXPECT_TRUE(ores.GetData(8));
}

TEST_F(TableTest, AKeptTextHoldsOneReferenceUntilShutdown) {
  InstallOres({});
  const auto text = TxconfigManager::Instance().FindAsset(path);
  EXPECT_EQ(TxconfigManager::Instance().FindAsset(path), text);
  // Two lookups share one reference; Dispose gives it back, which destroys the text.
  EXPECT_EQ(References(path), 1);
  TxconfigManager::Instance().Dispose();
  EXPECT_FALSE(text);
}

}  // namespace
}  // namespace qiluan
