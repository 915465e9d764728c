#pragma once

#include "play/Session.h"

namespace qiluan::play {

/// Does what a player does from start-up until the game has loaded: consents, registers unless an account is saved,
/// logs in, and reads the newcomer's guide.
void EnterGame(Session& session);

}  // namespace qiluan::play
