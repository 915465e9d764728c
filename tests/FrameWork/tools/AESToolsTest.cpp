#include "FrameWork/tools/AESTools.h"

#include "base/Error.h"
#include "base/Strings.h"
#include "platform/Files.h"
#include "support/EngineTest.h"
#include "support/TestData.h"

namespace qiluan {
namespace {

using testing::SizeIs;
using testing::StrEq;
using testing::ThrowsMessage;

class AESToolsTest : public EngineTest {
 protected:
  TemporaryFolder folder;
  std::filesystem::path file = folder / "bundle";
};

TEST_F(AESToolsTest, MatchesTheReferenceCases) {
  const std::string table = ReadFile(TestData("cipher.tsv"));
  const auto lines = Split(Trim(table), '\n');
  ASSERT_THAT(lines, SizeIs(4));
  for (const std::string_view line : std::span(lines).subspan(1)) {
    const auto [password, key, text, cipher] = TrySplit<4>(line, '\t').value();
    EXPECT_EQ(AESTools::AESEncryptText(text, password), cipher);
    EXPECT_EQ(AESTools::AESDecryptText(cipher, password), text);
  }
}

TEST_F(AESToolsTest, RefusesEmptyInput) {
  EXPECT_THAT([] { AESTools::AESEncrypt("", ""); }, ThrowsMessage<Error>(StrEq("明文不得为空")));
  EXPECT_THAT([] { AESTools::AESDecrypt("", "p"); }, ThrowsMessage<Error>(StrEq("密文不得为空")));
  EXPECT_THAT([] { AESTools::AESEncrypt("x", ""); }, ThrowsMessage<Error>(StrEq("密钥不得为空")));
}

TEST_F(AESToolsTest, AFileIsEncipheredAndDecipheredOnlyOnce) {
  WriteFile(file, "hello");
  EXPECT_EQ(AESTools::AESFileByteDecrypt(file, "secret"), std::nullopt);
  for (int i = 0; i < 2; ++i) AESTools::AESFileEncrypt(file, "secret");
  EXPECT_EQ(ReadFile(file), "AESEncrypt" + AESTools::AESEncrypt("hello", "secret"));
  EXPECT_EQ(AESTools::AESFileByteDecrypt(file, "secret"), "hello");
  for (int i = 0; i < 2; ++i) AESTools::AESFileDecrypt(file, "secret");
  EXPECT_EQ(ReadFile(file), "hello");
}

TEST_F(AESToolsTest, AFailureIsLoggedAndLosesNoFile) {
  WriteFile(file, "hello");
  AESTools::AESFileEncrypt(file, "");
  AESTools::AESFileEncrypt(file, "secret");
  AESTools::AESFileDecrypt(file, "wrong");
  EXPECT_EQ(AESTools::AESFileByteDecrypt(folder / "missing", "secret"), std::nullopt);
  EXPECT_THAT(errors.Take(), SizeIs(3));
  EXPECT_EQ(AESTools::AESFileByteDecrypt(file, "secret"), "hello");
}

}  // namespace
}  // namespace qiluan
