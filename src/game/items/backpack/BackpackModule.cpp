/*
 * Makes the two backpack component types known to the engine and lets scripts call four methods of
 * FloorItem.
 */
#include "FrameWork/core/Feature.h"
#include "engine/script/ScriptApi.h"
#include "game/items/backpack/FloorItem.h"

namespace qiluan {
namespace {

void BindBackpack(ScriptApi& api) { SCRIPT_CLASS(api, FloorItem, Init, SetNowPropObj, GetPropObj, Close); }

}  // namespace

void RegisterBackpack() {
  RegisterTypes<UIBackpackPanel, FloorItem>();
  FeatureRegistry::Instance().Add("backpack").Bind(BindBackpack);
}

}  // namespace qiluan
