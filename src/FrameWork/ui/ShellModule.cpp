/*
 * Makes the shared interface classes known to the type registry and to scripts. `RegisterShell` is
 * the way in: it registers the component types itself, then adds a feature named "shell" and hands
 * it `BindShell` and a settings callback. `BindShell` lists, class by class, the methods and
 * constants that scripts get, with the plain helpers split off into `BindTools`.
 */
#include "FrameWork/core/Feature.h"
#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/tools/QLTimeTools.h"
#include "FrameWork/tools/StringTools.h"
#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/EntrySlot.h"
#include "FrameWork/ui/ItemCell.h"
#include "FrameWork/ui/Movers.h"
#include "FrameWork/ui/QLMainSelectPanelManager.h"
#include "FrameWork/ui/QLNeiRongManager.h"
#include "FrameWork/ui/QLObjXiangQingManager.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "FrameWork/ui/TabPanels.h"
#include "FrameWork/ui/UIQLHomePanel.h"
#include "FrameWork/ui/WindowEntries.h"
#include "engine/animation/Animator.h"
#include "engine/script/ScriptApi.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

namespace qiluan {
namespace {

void BindTools(ScriptApi& api) {
  // `ColorType` is needed by `GetColorWordMsg` below, which takes a word for a color where the two
  // forms of `GetColorMsg` take a quality or a hex string.
  api.Types<ColorType, ColorPingZhiType>();
  // To a script a `ColorType` is an integer, like a quality, so that form has a name of its own.
  SCRIPT_CLASS(api, ColorTools, GetPingZhiColorStr, GerColor, GerColor2, GetXiangKuangImgPathForPingZhi, ExpandTags)
      .Static("GetColorMsg", [](std::string_view text, int quality) { return ColorTools::GetColorMsg(text, quality); })
      .Static("GetColorMsg",
              [](std::string_view text, std::string_view hex) { return ColorTools::GetColorMsg(text, hex); })
      .Static("GetColorWordMsg",
              [](std::string_view text, ColorType word) { return ColorTools::GetColorMsg(text, word); });
  SCRIPT_CLASS(api, StringTools, IsPhoneNumber, IsHaveUnsafeString, IsNumber);
  SCRIPT_CLASS(api, QLTimeTools, GetChangGuiTime);
  // A script that calls `GetSprite` itself has to give the sprite back with `RecycleSprite` under
  // the same path. `SpriteLoader` does that by itself.
  SCRIPT_CLASS(api, SpriteManager, GetSprite, RecycleSprite);
  SCRIPT_CLASS(api, QLImgMove, SetPos);
  SCRIPT_CLASS(api, UICompatibility, SetCompatibility);
}

// `DetailLayout` and `TabPanel` are not in the lists: they serve as bases, and the layouts and tab
// windows derived from them are registered instead.
void RegisterShellTypes() {
  RegisterTypes<Animator, AudioSource, AudioDataConfig, RemindMsgManager, QLMainSelectPanelManager>();
  RegisterTypes<UIQLNeiRongPanel, UIQLObjXiangQingPanel, QLObjItem1, QLObjItem2>();
  RegisterTypes<UIQLUserPlayPanel, UIQLWanFaPanel, UIQLYuLePanel, UIQLFuLiPanel>();
  RegisterTypes<UIQLHomePanel, EntrySlot>();
  RegisterTypes<UIDragMono, UIDragA, UIPointMono, UIPointHideEnter, UICompatibility, ItemCell, ItemSlot>();
  RegisterTypes<QLImgMove, AutoRotation, MapBackdrop, SpriteLoader>();
}

void BindShell(ScriptApi& api) {
  api.Names(sound::Names);
  BindTools(api);
  SCRIPT_CLASS(api, AudioManager, PlayBgm, StopBgm, PlayBtn, SetBeiJingAu, SetAnNiuAu, SetEffectAu);
  SCRIPT_CLASS(api, RemindMsgManager, DebugLog, DebugLog2, DebugLog3);
  // `OpenLv`, `SetObjShow` and `SetObjShow2` have empty bodies, but they have to stay in this list
  // as long as scripts call them.
  SCRIPT_CLASS(api, QLMainSelectPanelManager, SetLvSelect, OpenLv, SetObjShow, SetObjShow2, BattlefieldTab);
  // The ids are bound beside the methods, so a script can pass `AlchemyHelp` instead of 1005.
  SCRIPT_CLASS(api, QLNeiRongManager, OpenPanel, SetStr, SecretRealmHelp, TreasureTreeHelp, AuctionHelp, RealmsHelp,
               AlchemyHelp);
  SCRIPT_CLASS(api, QLObjXiangQingManager, OpenItem, OpenDetail, ItemLayout, SkillLayout);
  // Bound on the base, which has both methods; `QLObjItem1` and `QLObjItem2` add none of their
  // own.
  SCRIPT_CLASS(api, DetailLayout, Init, Dispose);
  SCRIPT_CLASS(api, UIQLHomePanel, OpenUi);
  SCRIPT_CLASS(api, WindowEntries, NotOpenYet);
  SCRIPT_CLASS(api, ItemCell, Init, SetName);
  SCRIPT_CLASS(api, ItemSlot, ClearImg);
  SCRIPT_CLASS(api, SpriteLoader, Show);
}

}  // namespace

void RegisterShell() {
  RegisterShellTypes();
  // The callback wants only the effect of calling `HomeSettings::Current()` and drops its result.
  FeatureRegistry::Instance().Add("shell").Bind(BindShell).Settings([] { HomeSettings::Current(); });
}

}  // namespace qiluan
