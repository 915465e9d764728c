/*
 * Registers the lottery's script binding and start-up, and lends its display of duplicates to the
 * mall.
 */
#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "game/economy/lottery/QLChouJiangManager.h"
#include "game/economy/mall/QLShangChengManager.h"

namespace qiluan {
namespace {

void BindLottery(ScriptApi& api) { SCRIPT_CLASS(api, QLChouJiangManager, ChouJiangRenWuDanCiHaveThis); }

}  // namespace

void RegisterLottery() {
  // The mall calls this through a hook, so its manager needs no knowledge of the lottery.
  // Assigning it replaces any earlier hook.
  QLShangChengManager::Instance().ownedPartnerShown = [](int partnerId, int soulJade) {
    QLChouJiangManager::Instance().ChouJiangRenWuDanCiHaveThis(partnerId, soulJade);
  };
  FeatureRegistry::Instance().Add("lottery").Bind(BindLottery).AtGameStart(17, [](Handle<Component> owner) {
    QLChouJiangManager::Instance().Init(std::move(owner));
  });
}

}  // namespace qiluan
