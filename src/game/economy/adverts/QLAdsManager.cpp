/*
 * Sends the advert request with the purpose held at that moment, so set videlTypeID first.
 */
#include "game/economy/adverts/QLAdsManager.h"

#include "game/economy/adverts/AdvertMessages.h"
#include "services/account/UserRequests.h"

namespace qiluan {

void QLAdsManager::SendServerOnPlayClick() const { SendUserFields(op::Welfare, adverts::AskToWatch, videlTypeID); }

}  // namespace qiluan
