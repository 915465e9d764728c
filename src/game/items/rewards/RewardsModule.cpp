/*
 * Makes the rewards known to the rest of the game through one call, RegisterRewards. The cell and
 * window classes are registered at once, while the script binding and the two start steps are only
 * handed to the feature registry as callbacks, so that neither manager is touched until the
 * registry runs them.
 */
#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "game/items/rewards/QLJiangLiManager.h"
#include "game/items/rewards/QLJiangLiUIManager.h"
#include "game/items/rewards/UiJiangLiItem.h"

namespace qiluan {
namespace {

void RegisterRewardTypes() { RegisterTypes<UIQLChouJiangShowPanel, UiJiangLiItem>(); }

void BindRewards(ScriptApi& api) {
  api.Types<QLJiangLiData>();
  SCRIPT_CLASS(api, QLJiangLiManager, AddJiangLi, PlayOne, PlayAll, CloseJiangLi, GetAllMap, GetDisStr, OneEntry)
      .Method("GetOnePropQLJiangLiDataList", [](QLJiangLiManager& rewards, int propId, int count, int typeC) {
        // Going through a lambda pins the script's call to exactly these three integers.
        return rewards.GetOnePropQLJiangLiDataList(propId, count, typeC);
      });
  SCRIPT_CLASS(api, QLJiangLiUIManager, Init, LoadOne, LoadAll, DisposeId, Dispose);
}

}  // namespace

void RegisterRewards() {
  RegisterRewardTypes();
  FeatureRegistry::Instance()
      .Add("rewards")
      .Bind(BindRewards)
      .AtGameStart(18, [](Handle<Component> owner) { QLJiangLiManager::Instance().Init(std::move(owner)); })
      .AtGameStart(19, [](Handle<Component> owner) { QLJiangLiUIManager::Instance().InitMono(std::move(owner)); });
}

}  // namespace qiluan
