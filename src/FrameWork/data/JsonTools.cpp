/*
 * Moves records between a reflected view and a JSON file. Reading tells a missing file apart by
 * returning false, while writing to a missing path does nothing.
 */
#include "FrameWork/data/JsonTools.h"

#include "FrameWork/tools/Logged.h"
#include "platform/Files.h"
#include "platform/Json.h"

namespace qiluan {

bool JsonTools::Read(View record, const std::filesystem::path& perPath) {
  return Logged(perPath, [&] {
    if (!std::filesystem::is_regular_file(perPath)) return false;
    ReadJson(ReadFile(perPath), record);
    return true;
  });
}

void JsonTools::Write(View record, const std::filesystem::path& perPath) {
  Logged(perPath, [&] {
    if (std::filesystem::is_regular_file(perPath)) WriteFile(perPath, WriteJson(record));
  });
}

}  // namespace qiluan
