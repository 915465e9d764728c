/*
 * Checks EncodeTool against frames stored as test data: decoding them gives the expected messages,
 * and encoding those gives the same bytes again. A frame is a four-byte length and a body, which
 * starts with eight bytes for the two codes and may go on with a value. A bad length or a body too
 * short for its codes throws, whereas an unreadable value costs the message just its value.
 */
#include "net/EncodeTool.h"

#include "base/Strings.h"
#include "support/ServerTest.h"
#include "support/TestData.h"

namespace qiluan {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;

std::string Frame(const std::string& name) { return ReadFile(TestData(name + ".frame")); }

// An incomplete frame gives no packet, and value() then throws instead of letting the test go on.
NetMsg Decode(std::string frame) { return EncodeTool::DecodeMsg(EncodeTool::DecodePacket(frame).value()); }

TEST(EncodeTool, ReadsTheReferenceFrames) {
  const std::pair<std::string, std::string> cases[] = {
      {"probe", "1/0"},
      {"int", "0/13 12345"},
      {"text", "6/5 42;2004,0,1500/2005,3,99999999/2001,0,7;炼气"},
      {"login", R"(0/0 {"accountStr":"player01","passwrodStr":"pass word"})"},
      {"quick-register", R"(0/17 {"account":"a1","password":null,"reCode":-1})"},
      {"announcements",
       R"(2/1 {"msgs":[{"Id":1,"titleTx":"标题1","msgTx":""},{"Id":2,"titleTx":"标题2","msgTx":null}]})"},
      {"partners", R"(5/1 {"pingYongMapStr":"7;8","youXiuMapStr":"9","jiPingMapStr":"7;8",)"
                   R"("chuanShuoMapStr":null,"xianPingMapStr":""})"},
      {"items", R"(6/1 {"listAStr":"a","listBStr":"b","listCStr":"c","listDStr":"d","listEStr":"e"})"},
      {"attributes", R"(4/1 {"name":"云游","curLingTiId":1,"shouYuanValue":80,"yuanQiValue":100})"},
      {"cultivation", R"(3/1 {"jingJieLv":41,"jingJieMinLv":10,"lingXiuValue":2147483647})"},
  };
  for (const auto& [name, summary] : cases) EXPECT_THAT(Summaries({Decode(Frame(name))}), ElementsAre(summary));
  EXPECT_EQ(RecordOf<AnnoDataDto>(Decode(Frame("announcements-20")).value).msgs.size(), 20);
  // Counts UTF-16 units, which differ from the bytes of the UTF-8 string as soon as a character is
  // not ASCII.
  EXPECT_EQ(Utf16Length(TextOf(Decode(Frame("text-long")).value)), 200);
}

TEST(EncodeTool, WritesRequestsByteForByte) {
  for (const char* name : {"probe", "int", "text", "text-long", "login"}) {
    EXPECT_EQ(EncodeTool::EncodeFrame(Decode(Frame(name))), Frame(name)) << name;
  }
}

TEST(EncodeTool, AValueThatIsNoWireValueLeavesTheMessageWithoutOne) {
  LogCapture infos(LogLevel::Info);
  // Drops the length, as DecodeMsg takes the body alone.
  const std::string body = Frame("text").substr(4);
  // Keeps the eight bytes of the codes 6/5 and puts a foreign stream where the value belongs.
  const std::string table = body.substr(0, 8) + ReadFile(TestData("AudioDataConfig.bytes"));
  EXPECT_EQ(Decode(Frame("unknown-class")), NetMsg(0, 13));
  EXPECT_EQ(EncodeTool::DecodeMsg(body.substr(0, body.size() - 5)), NetMsg(6, 5));
  EXPECT_EQ(EncodeTool::DecodeMsg(table), NetMsg(6, 5));
  EXPECT_THAT(infos.Take(), testing::AllOf(testing::SizeIs(3), testing::Each(StartsWith("二进制序列化成类失败:"))));
}

TEST(EncodeTool, RefusesWhatCannotBeFramed) {
  // The length is little-endian: 01 00 00 01 is 16,777,217, one more than the longest allowed. 00
  // 00 00 01 below is 16,777,216, which is accepted and simply waits for its body.
  for (std::string cache : {"\xFF\xFF\xFF\xFF"s, "\x01\x00\x00\x01"s}) {
    EXPECT_THROW(EncodeTool::DecodePacket(cache), Error);
  }
  std::string longest = "\x00\x00\x00\x01"s;
  EXPECT_EQ(EncodeTool::DecodePacket(longest), std::nullopt);
  EXPECT_THROW(EncodeTool::DecodeMsg("1234567"), Error);
  // The text alone has MaxBodySize bytes, so the codes in front of it already push the body over
  // the limit.
  EXPECT_THROW(EncodeTool::EncodeFrame({1, 2, std::string(EncodeTool::MaxBodySize, 'x')}), Error);
}

}  // namespace
}  // namespace qiluan
