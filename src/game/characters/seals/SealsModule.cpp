/*
 * Connects the seal feature to the rest of the program: component types, window entries, the reply
 * handler, script bindings and the manager's start. RegisterSeals only records these; the
 * manager's Init is left to a callback at game start.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/WindowEntries.h"
#include "engine/script/ScriptApi.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/seals/SealMessages.h"
#include "game/characters/seals/SealPanels.h"
#include "game/characters/seals/UserHongYinHandler.h"
#include "net/ReplyHandlers.h"

namespace qiluan {
namespace {

void BindSeals(ScriptApi& api) {
  // Scripts get the seal constants by name, because the logic of the combining window is itself a
  // script.
  api.Names(seals::Names);
  SCRIPT_CLASS(api, QLHongYinManager, NeedUpdateAllData, GetAllCountMap, GetHongYinLvCount, IsHaveEnoughHongYin,
               GetHuoBanHongYinLv, SetMainId, OpenUi, Idle, Cultivating);
  SCRIPT_CLASS(api, QLHongYinItemA, Init, Dispose, OnBtnReturnClick);
  SCRIPT_CLASS(api, QLHongYinItemB, Init, Dispose, OnMoveTimeChange);
  SCRIPT_CLASS(api, QLHongYinAddItemA, Init, Dispose);
}

}  // namespace

void RegisterSeals() {
  RegisterTypes<QLHongYinItemA, QLHongYinItemB, QLHongYinAddItemA, UIQLHongYinPanel, UIQLHongYinAddPanel>();
  // A button in either of two windows leads to the same seal window.
  DeclareEntry("UIQLWanFaPanel", "btnHongYing", "UIQLHongYinPanel");
  DeclareEntry("UIQLUserPlayPanel", "btnXiuLianHY", "UIQLHongYinPanel");
  // The state itself (`partners::Seals`) comes first, just below the seal answers.
  ReplyHandlers::Instance().Add<UserHongYinHandler>(op::Partners, {partners::Seals, seals::RaiseAnswer});
  // Init is deferred because it needs the owner component, which is handed to the callback and
  // isn't available during registration.
  FeatureRegistry::Instance().Add("seals").Bind(BindSeals).AtGameStart(
      23, [](Handle<Component> owner) { QLHongYinManager::Instance().Init(std::move(owner)); });
}

}  // namespace qiluan
