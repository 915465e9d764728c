#include "FrameWork/tools/PathManager.h"

#include "platform/Device.h"

namespace qiluan {

std::string PathManager::InPackage(const char* rest) { return Device::Instance().PackageFolder().string() + rest; }

std::string PathManager::InPersistent(const char* rest) { return Device::Instance().DataFolder().string() + rest; }

std::string PathManager::InAssets(const char* rest) { return InPackage("/Assets") + rest; }

// Only the last name is replaced: the game may be installed below some other folder called "Assets".
std::string PathManager::InsteadOfAssets(const char* replacement) { return InPackage("/") + replacement; }

}  // namespace qiluan
