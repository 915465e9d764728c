#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "play/Session.h"

namespace qiluan::play {

/// Plays a scenario to its end. Gives what went wrong: its own failure, then the error lines that it left unread.
std::vector<std::string> RunScenario(const std::filesystem::path& file, const SessionOptions& options);

/// The globals that the client gives a script, for the linter; and with `ofScenario` those that a scenario has too.
std::vector<std::string> GlobalNames(bool ofScenario);

}  // namespace qiluan::play
