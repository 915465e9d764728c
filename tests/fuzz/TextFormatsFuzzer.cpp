#include "fuzz/Fuzzer.h"
#include "platform/Json.h"
#include "platform/Xml.h"

namespace qiluan {
namespace {

/// Named as in the seed ServerInfo.xml, and recursive to reach any depth.
struct ServerInfo {
  static void Annotate(Type& type) { type.StoreAsXmlAttributes(); }

  std::string Version;
  float Size = 0;
  std::optional<int> Count;
  std::vector<ServerInfo> GameVersion;
  std::vector<Ref<ServerInfo>> Patches;
  DESCRIBE(ServerInfo, (), Version, Size, Count, GameVersion, Patches)
};

}  // namespace

void Fuzz(std::string_view input) {
  if (input.starts_with('{')) {
    WriteJson(View::Of(ReadJson<ServerInfo>(input)));
  } else {
    WriteXml(View::Of(ReadXml<ServerInfo>(input)));
  }
}

}  // namespace qiluan
