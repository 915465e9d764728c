#include "app/Features.h"

#include "FrameWork/core/CoreModule.h"
#include "FrameWork/ui/ShellModule.h"
#include "Hot/HotModule.h"
#include "Hot/script/ScriptModule.h"
#include "base/TypeOf.h"
#include "engine/scene/Node.h"
#include "engine/script/EngineBindings.h"
#include "engine/ui/UiModule.h"
#include "game/characters/CharactersModule.h"
#include "game/characters/partners/PartnerViewsModule.h"
#include "game/combat/CombatModule.h"
#include "game/combat/enemies/EnemiesModule.h"
#include "game/combat/overlay/OverlayModule.h"
#include "game/combat/skills/SkillsModule.h"
#include "game/combat/stage/StageModule.h"
#include "game/items/ItemsModule.h"
#include "game/items/rewards/RewardsModule.h"
#include "game/modes/battlefield/BattlefieldModule.h"
#include "game/modes/dungeon/DungeonModule.h"
#include "game/modes/secretrealm/SecretRealmModule.h"
#include "game/progression/alchemy/AlchemyModule.h"
#include "game/progression/production/ProductionModule.h"
#include "game/progression/spiritpool/SpiritPoolModule.h"
#include "net/NetModule.h"
#include "services/ServicesModule.h"
#include "services/account/AccountModule.h"
#include "services/announcements/AnnouncementsModule.h"

namespace qiluan {

void RegisterFeatureTypes() {
  RegisterTypes<Node>();
  RegisterUiTypes();
  RegisterCoreTypes();
  RegisterShellTypes();
  RegisterAccountTypes();
  RegisterAnnouncementsTypes();
  RegisterCharacterTypes();
  RegisterPartnerViewTypes();
  RegisterItemTypes();
  RegisterRewardTypes();
  RegisterStageTypes();
  RegisterOverlayTypes();
  RegisterAlchemyTypes();
  RegisterProductionTypes();
  RegisterSkillTypes();
  RegisterEnemyTypes();
  RegisterCombatTypes();
  RegisterBattlefieldTypes();
  RegisterBattlefieldMode();
  RegisterSecretRealmMode();
  RegisterDungeonMode();
  RegisterSpiritPoolTypes();
  RegisterServicesTypes();
  RegisterHotTypes();
  RegisterScriptTypes();
}

void BindFeatures(ScriptApi& api) {
  BindEngine(api);
  BindCore(api);
  BindWindows(api);
  BindShell(api);
  BindNet(api);
  BindAccount(api);
  BindAnnouncements(api);
  BindCharacters(api);
  BindPartnerViews(api);
  BindItems(api);
  BindRewards(api);
  BindOverlay(api);
  BindAlchemy(api);
  BindProduction(api);
  BindSkills(api);
  BindCombat(api);
  BindBattlefield(api);
  BindSpiritPool(api);
  BindServices(api);
}

}  // namespace qiluan
