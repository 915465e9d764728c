#pragma once

#include <filesystem>

#include "base/Value.h"

namespace qiluan {

/// Reads and writes one record as an XML file. A missing file and malformed content are logged and thrown again.
class XMLTools {
 public:
  /// Replaces the file whole, or not at all. Without a record it logs that and writes nothing.
  template <class T>
  static void XmlSer(const Ref<T>& obj, const std::filesystem::path& filePath) {
    Write(obj ? View::Of(*obj) : View{}, filePath);
  }
  /// The same for an object of a registered class.
  static void XmlSer(const Handle<Object>& obj, const std::filesystem::path& filePath);

  template <class T>
  static Ref<T> XmlDeSer(const std::filesystem::path& filePath) {
    return XmlDeSer(filePath, TypeOf<T>()).template AsRecord<T>();
  }
  static Value XmlDeSer(const std::filesystem::path& filePath, const Type& type);

 private:
  static void Write(View record, const std::filesystem::path& filePath);
};

}  // namespace qiluan
