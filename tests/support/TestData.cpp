/*
 * Puts TEST_DATA_FOLDER, fixed at compile time, before a file's name.
 */
#include "support/TestData.h"

namespace qiluan {

std::filesystem::path TestData(std::string_view name) { return std::filesystem::path(TEST_DATA_FOLDER) / name; }

}  // namespace qiluan
