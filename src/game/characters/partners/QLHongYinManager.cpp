#include "game/characters/partners/QLHongYinManager.h"

#include "game/characters/CharacterMessages.h"
#include "services/account/UserRequests.h"

namespace qiluan {

void QLHongYinManager::Init() const { SendUserId(op::Partners, partners::AskSeals); }

}  // namespace qiluan
