#pragma once

#include <string>

#include "base/Describe.h"
#include "base/Singleton.h"

namespace qiluan {

/// The settings section "realName": the verification service.
struct RealNameSettings {
  static RealNameSettings& Current();

  std::string host;  ///< Such as "https://verify.example".
  std::string appcode;
  std::string caFile;
  DESCRIBE(RealNameSettings, (), host, appcode, caFile)
};

/// The real-name check (Auti): has a web service verify a name and a resident identity number.
class AutiManager : public Singleton<AutiManager> {
 public:
  static constexpr int Failed = 0;
  static constexpr int Minor = 1;
  static constexpr int Adult = 2;

  /// One of the three results. It blocks until the service has answered, and logs nothing of the person.
  int Load(const std::string& name, const std::string& codeNum) const;

  // Kept for the script.
  int autiReCount = 3;  ///< The tries that the player has left.
  int isSelectAutiMode = 3;
  DESCRIBE(AutiManager, (), autiReCount, isSelectAutiMode)
};

}  // namespace qiluan
