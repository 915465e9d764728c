#include "FrameWork/data/XMLTools.h"

#include "FrameWork/tools/Logged.h"
#include "base/Error.h"
#include "platform/Files.h"
#include "platform/Xml.h"

namespace qiluan {

void XMLTools::XmlSer(const Handle<Object>& obj, const std::filesystem::path& filePath) {
  // An object of a class that has no description fails like any other record that cannot be stored.
  const View record = obj ? Logged(filePath, [&] { return ViewOfObject(*obj); }) : View{};
  Write(record, filePath);
}

Value XMLTools::XmlDeSer(const std::filesystem::path& filePath, const Type& type) {
  return Logged(filePath, [&] {
    if (!type.create) throw Error("a {} cannot be made", type.name);
    const Value::Record record{&type, type.create()};
    ReadXml(ReadFile(filePath), {&type, record.data.get()});
    return record;
  });
}

void XMLTools::Write(View record, const std::filesystem::path& filePath) {
  if (!record.data) return LogError("文件为空,获取到的创建路径为:{}", filePath.string());
  Logged(filePath, [&] { WriteFile(filePath, WriteXml(record)); });
}

}  // namespace qiluan
