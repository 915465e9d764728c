#pragma once

#include <filesystem>
#include <string_view>

namespace qiluan {

/// The path of a file in tests/data.
std::filesystem::path TestData(std::string_view name);

}  // namespace qiluan
