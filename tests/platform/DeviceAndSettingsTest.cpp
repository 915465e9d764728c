/*
 * Tests the paths, addresses and settings that reach the program from outside. The device tests
 * work on the Device singleton, setting its folders and its browser hook before they call it. The
 * settings tests write a JSON file into a temporary folder, load it and read typed sections by
 * name.
 */
#include <cstdlib>

#include "base/Error.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/EngineTest.h"

namespace qiluan {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheDataFolderFollowsXdgUnlessItIsGiven) {
  // Returns the folder under a given XDG_DATA_HOME. A relative value is ignored in favour of
  // .local/share under HOME. The child process exits with 0 only if both comparisons hold.
  const auto folderWith = [](const char* dataHome) {
    setenv("HOME", "/home/li", 1);
    setenv("XDG_DATA_HOME", dataHome, 1);
    return Device::Instance().DataFolder();
  };
  // In a process of its own, which keeps this one's environment as it is.
  EXPECT_EXIT(
      std::_Exit(folderWith("/xdg") != "/xdg/qiluan" || folderWith("relative") != "/home/li/.local/share/qiluan"),
      testing::ExitedWithCode(0), "");
  // A relative folder is resolved against the current directory.
  Device::Instance().SetDataFolder("saves");
  EXPECT_EQ(Device::Instance().DataFolder(), std::filesystem::current_path() / "saves");
}

TEST_F(DeviceTest, PackagedNamesStayInsideThePackage) {
  const TemporaryFolder folder;
  WriteFile(folder / "package/a/b", "inside");
  // This file really exists beside the package, so the refusals below can't be mistaken for a
  // missing file.
  WriteFile(folder / "secret", "outside");
  Device::Instance().SetPackageFolder(folder / "package");
  EXPECT_EQ(Device::Instance().ReadPackagedFile("a/b"), "inside");
  EXPECT_THROW(Device::Instance().ReadPackagedFile("a/../../secret"), Error);
  EXPECT_THROW(Device::Instance().ReadPackagedFile(folder / "secret"), Error);
}

TEST_F(DeviceTest, OnlyWebAddressesReachTheBrowser) {
  std::vector<std::string> opened;
  // The hook records addresses in place of a browser. The final check on the list also proves that
  // the refused addresses never got this far.
  Device::Instance().launchBrowser = [&](const std::string& address) { opened.push_back(address); };
  for (const char* address : {"", "--help", "file:///etc/passwd", "https://a.example/ b"}) {
    EXPECT_THROW(Device::Instance().OpenUrl(address), Error) << address;
  }
  // Characters that a shell would interpret must arrive unchanged.
  Device::Instance().OpenUrl("https://a.example/?q=$(x)&y");
  EXPECT_THAT(opened, testing::ElementsAre("https://a.example/?q=$(x)&y"));
}

// The defaults differ from the values in the files, which shows whether a member was loaded or
// left alone.
struct GateSettings {
  std::string host = "loopback";
  int port = 1;
  DESCRIBE(GateSettings, (), host, port)
};

class SettingsTest : public EngineTest {
 protected:
  void Load(std::string_view json) {
    WriteFile(folder / "settings.json", json);
    Settings::Instance().Load(folder / "settings.json");
  }
  static GateSettings& Gate(const std::string& name) { return Settings::Instance().Section<GateSettings>(name); }

  TemporaryFolder folder;
};

TEST_F(SettingsTest, TheFileIsLaidOverTheDefaults) {
  // This section is in use before the file is loaded. Loading replaces its port, which the file
  // names, and must keep the host assigned here.
  Gate("early").host = "assigned";
  Load(R"({"early": {"port": 2}, "late": {"port": 3}})");
  EXPECT_EQ(Gate("early").host, "assigned");
  EXPECT_EQ(Gate("early").port, 2);
  EXPECT_EQ(Gate("late").host, "loopback");
  EXPECT_EQ(Gate("late").port, 3);
  EXPECT_EQ(Gate("absent").port, 1);
}

TEST_F(SettingsTest, ABadFileIsNamedWithItsFault) {
  EXPECT_THAT([&] { Load("{\n,}"); }, ThrowsMessage<Error>(AllOf(HasSubstr("settings.json"), HasSubstr("line 2"))));
  // Loading succeeds despite the misspelt member. The fault appears when the section is first
  // requested as a GateSettings, since only then are its members known.
  Load(R"({"gate": {"prot": 2}})");
  EXPECT_THAT([] { Gate("gate"); }, ThrowsMessage<Error>(AllOf(HasSubstr("settings.json"), HasSubstr("\"prot\""))));
}

}  // namespace
}  // namespace qiluan
