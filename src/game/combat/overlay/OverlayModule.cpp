/*
 * Connects the overlay to the rest of the game: its component types, its script names and the
 * emptying of its pools. The three pools are hooked up twice, once through the fight manager for
 * the end of a fight and once through the feature registry for the disposal of the game.
 */
#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "game/combat/QLFightCreateObjManager.h"
#include "game/combat/overlay/FigureSpacing.h"
#include "game/combat/overlay/QLFightUiTxManager.h"
#include "game/combat/overlay/QLPropUIManager.h"
#include "game/combat/overlay/UIFightCom.h"

namespace qiluan {
namespace {

/// The pools of this folder, emptied when a fight ends.
void RegisterOverlayPools() {
  auto& fight = QLFightCreateObjManager::Instance();
  // The lambda looks the singleton up when it runs, so nothing is captured that could go stale.
  fight.AddPoolDisposal(pool_rank::FloatingTexts, [] { QLFightUiTxManager::Instance().Dispose(); });
  fight.AddPoolDisposal(pool_rank::Bars, [] { QLFigthUiManager::Instance().Dispose(); });
  fight.AddPoolDisposal(pool_rank::ItemIcons, [] { QLPropUIManager::Instance().Dispose(); });
}

void RegisterOverlayTypes() {
  RegisterTypes<FigureSpacing, UIFightCom, QLFightUiTxPanel, PropItemUi>();
  RegisterOverlayPools();
}

void BindOverlay(ScriptApi& api) {
  api.Names(floating::Names);
  // Scripts reach just these methods; showing a text over a world position is not among them.
  SCRIPT_CLASS(api, QLFightUiTxManager, SetUiTf, ShowUiTxUIPos, Dispose);
  SCRIPT_CLASS(api, QLPropUIManager, Init);
}

}  // namespace

void RegisterOverlay() {
  RegisterOverlayTypes();
  FeatureRegistry::Instance()
      .Add("fight overlay")
      .Bind(BindOverlay)
      .AtGameDisposal(6, [] { QLFightUiTxManager::Instance().Dispose(); })
      .AtGameDisposal(7, [] { QLFigthUiManager::Instance().Dispose(); })
      .AtGameDisposal(10, [] { QLPropUIManager::Instance().Dispose(); });
}

}  // namespace qiluan
