#include "game/combat/overlay/OverlayModule.h"

#include "engine/script/ScriptApi.h"
#include "game/combat/overlay/FigureSpacing.h"
#include "game/combat/overlay/QLFightUiTxManager.h"
#include "game/combat/overlay/QLPropUIManager.h"
#include "game/combat/overlay/UIFightCom.h"

namespace qiluan {

void RegisterOverlayTypes() { RegisterTypes<FigureSpacing, UIFightCom, QLFightUiTxPanel, PropItemUi>(); }

void BindOverlay(ScriptApi& api) {
  api.Names(floating::Names);
  SCRIPT_CLASS(api, QLFightUiTxManager, SetUiTf, ShowUiTxUIPos, Dispose);
  SCRIPT_CLASS(api, QLPropUIManager, Init);
}

}  // namespace qiluan
