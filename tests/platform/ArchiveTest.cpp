/*
 * Round-trips one shared map of entries through WriteArchive and Archive::FromBytes. The later
 * tests edit the written bytes by hand, at offsets of the ZIP format. A changed archive may be
 * refused with an Error, but it must not give back other content.
 */
#include "platform/Archive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Error.h"
#include "platform/Crypto.h"

namespace qiluan {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::map<std::string, std::string> entries = {{"a/仙.txt", std::string(5000, 'x')}, {"empty", ""}};

TEST(Archive, HoldsWhatWasWritten) {
  const Archive archive = Archive::FromBytes(WriteArchive(entries));
  EXPECT_THAT(archive.Names(), testing::ElementsAre("a/仙.txt", "empty"));
  for (const auto& [name, bytes] : entries) EXPECT_EQ(archive.Read(name), bytes);
  EXPECT_FALSE(archive.Contains("a"));
  EXPECT_THROW(archive.Read("a"), Error);
  EXPECT_THAT(Archive::FromBytes(WriteArchive({})).Names(), testing::IsEmpty());
}

TEST(Archive, CarriesNoTimeOfWriting) {
  constexpr size_t TimeAndDateOffset = 10;
  // The time and date fields, two bytes each, are little-endian, so the date is 0x0021: day 1,
  // month 1, year 0, which ZIP counts from 1980.
  EXPECT_EQ(ToHex(WriteArchive(entries).substr(TimeAndDateOffset, 4)), "00002100");
}

TEST(Archive, NeverYieldsWrongContent) {
  const std::string good = WriteArchive(entries);
  for (size_t i = 0; i < good.size(); ++i) {
    EXPECT_THROW(Archive::FromBytes(good.substr(0, i)), Error) << i;
    std::string damaged = good;
    damaged[i] ^= 0x10;
    try {
      EXPECT_EQ(Archive::FromBytes(damaged).Read("a/仙.txt"), entries.at("a/仙.txt")) << i;
    } catch (const Error&) {
      // Refusing it is as good.
    }
  }
}

TEST(Archive, RefusesABomb) {
  constexpr size_t UnpackedSizeTopByte = 27;
  std::string bytes = WriteArchive(entries);
  // The size is little-endian, so 0x70 in its top byte claims about 1.88 billion bytes for a
  // 5000-byte entry.
  bytes[bytes.find("PK\1\2") + UnpackedSizeTopByte] = 0x70;
  EXPECT_THAT([&] { Archive::FromBytes(bytes); }, ThrowsMessage<Error>(HasSubstr("out of proportion")));
}

}  // namespace
}  // namespace qiluan
