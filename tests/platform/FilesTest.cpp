/*
 * Fills a folder with names that nearly match the pattern of a write's temporaries, then sweeps it
 * and checks what is left. A match needs a non-empty name, then .qiluan- and exactly six letters
 * or digits at the end. Only regular files directly in the folder are removed.
 */
#include <gmock/gmock.h>

#include "platform/Files.h"

namespace qiluan {
namespace {

using namespace testing;
namespace fs = std::filesystem;

TEST(Files, TheSweepRemovesOnlyTheTemporariesOfAWrite) {
  const TemporaryFolder folder;
  const struct {
    std::string name;
    bool swept;
  } cases[] = {{"UserSettingData.xml.qiluan-a1B2c3", true},
               {"account.qiluan-ZZZZZZ", true},
               {"UserSettingData.xml", false},
               {"account.bundle", false},  // Six letters after a dot, as the temporaries once were named.
               {"account.qiluan-a1B2c", false},
               {"account.qiluan-a1B2c3.bak", false},
               {"account.qiluan-a1B2-3", false},
               {".qiluan-a1B2c3", false}};
  for (const auto& [name, swept] : cases) WriteFile(folder / name, "x");
  // A folder, a nested file and a link follow, with names that match, so only their kind or place
  // can save them.
  fs::create_directory(folder / "Download.qiluan-a1B2c3");
  WriteFile(folder / "Download/account.qiluan-a1B2c3", "one level down, in a folder of its own");
  fs::create_symlink(folder / "account.bundle", folder / "link.qiluan-a1B2c3");

  EXPECT_EQ(SweepTemporaries(folder.Path()), 2);
  for (const auto& [name, swept] : cases) EXPECT_NE(fs::exists(folder / name), swept) << name;
  EXPECT_TRUE(fs::exists(folder / "Download.qiluan-a1B2c3"));
  EXPECT_TRUE(fs::exists(folder / "Download/account.qiluan-a1B2c3"));
  EXPECT_TRUE(fs::is_symlink(folder / "link.qiluan-a1B2c3"));
  // A missing folder counts as nothing to sweep and doesn't throw.
  EXPECT_EQ(SweepTemporaries(folder / "missing"), 0);
}

}  // namespace
}  // namespace qiluan
