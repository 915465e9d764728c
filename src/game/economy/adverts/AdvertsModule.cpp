/*
 * Opens the adverts to scripts: the message constants, and the manager with its request and the
 * purpose to set before sending it.
 */
#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "game/economy/adverts/AdvertMessages.h"
#include "game/economy/adverts/QLAdsManager.h"

namespace qiluan {
namespace {

void BindAdverts(ScriptApi& api) {
  api.Names(adverts::Names);
  SCRIPT_CLASS(api, QLAdsManager, SendServerOnPlayClick, videlTypeID);
}

}  // namespace

void RegisterAdverts() { FeatureRegistry::Instance().Add("adverts").Bind(BindAdverts); }

}  // namespace qiluan
