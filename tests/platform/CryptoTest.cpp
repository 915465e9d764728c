/*
 * Checks the digests against fixed vectors, then the Base64 codec, then sealing. Seal and Unseal
 * are tested as a pair under random keys, so those tests compare behaviour and not fixed bytes. A
 * failed Unseal is an empty optional, whereas a key of the wrong length makes Seal throw.
 */
#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include "base/Error.h"

namespace qiluan {
namespace {

TEST(Crypto, DigestsMatchTheirPublishedExamples) {
  const std::string_view question = "what do ya want for nothing?";
  EXPECT_EQ(ToHex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToHex(HmacSha1("Jefe", question)), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  EXPECT_EQ(ToHex(HmacSha256("Jefe", question)), "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(ToHex(Pbkdf2("passwd", "salt", 1, 16)), "554dd37fe6a9693b2cee02541a3cf978");
  EXPECT_EQ(Crc32Of("123456789"), 0xCBF43926);
}

TEST(Crypto, Base64IsStrict) {
  const std::pair<std::string, std::string> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    // A trailing line break is accepted, although the bad padding and the foreign character below
    // are not.
    EXPECT_EQ(FromBase64(text + "\n"), bytes);
  }
  for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9*"}) EXPECT_THROW(FromBase64(text), Error) << text;
}

TEST(Crypto, ASealOpensOnlyUnalteredAndUnderItsKey) {
  const std::string key = SecureRandom(AesKeySize);
  const std::string sealed = Seal("口令", key);
  EXPECT_EQ(Unseal(sealed, key), "口令");
  // An empty text opens to an empty string, which differs from the empty optional of a failure.
  EXPECT_EQ(Unseal(Seal("", key), key), "");
  // Sealing the same text twice under one key must give different bytes.
  EXPECT_NE(Seal("口令", key), sealed);
  EXPECT_FALSE(Unseal(sealed, SecureRandom(AesKeySize)));
  EXPECT_THROW(Seal("口令", "short"), Error);
  for (size_t i = 0; i < sealed.size(); ++i) {
    // One bit is flipped at each position in turn, so no byte of the seal may go unchecked.
    std::string altered = sealed;
    altered[i] ^= 1;
    EXPECT_FALSE(Unseal(altered, key)) << i;
    EXPECT_FALSE(Unseal(sealed.substr(0, i), key)) << i;
    EXPECT_FALSE(ConstantTimeEquals(altered, sealed) || ConstantTimeEquals(sealed.substr(0, i), sealed)) << i;
  }
}

}  // namespace
}  // namespace qiluan
