#include "app/Features.h"

#include "FrameWork/core/CoreModule.h"
#include "FrameWork/core/Feature.h"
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
namespace {

/// The engine knows no features; its types and bindings come first.
void RegisterEngine() {
  RegisterTypes<Node>();
  RegisterUiTypes();
  FeatureRegistry::Instance().Add("engine").Bind(BindEngine);
}

}  // namespace

// One line a feature. The order is that of their bindings and settings; the sequences go by rank.
void RegisterFeatures() {
  if (FeatureRegistry::Instance().isFilled) return;
  RegisterEngine();
  RegisterCore();
  RegisterScriptHost();
  RegisterShell();
  RegisterNet();
  RegisterAccount();
  RegisterAnnouncements();
  RegisterCharacters();
  RegisterPartnerViews();
  RegisterItems();
  RegisterRewards();
  RegisterStage();
  RegisterOverlay();
  RegisterAlchemy();
  RegisterProduction();
  RegisterSkills();
  RegisterEnemies();
  RegisterCombat();
  RegisterBattlefield();
  RegisterSecretRealm();
  RegisterDungeon();
  RegisterSpiritPool();
  RegisterOutsideServices();
  RegisterHot();
  FeatureRegistry::Instance().isFilled = true;
}

void BindFeatures(ScriptApi& api) {
  RegisterFeatures();
  FeatureRegistry::Instance().BindAll(api);
}

}  // namespace qiluan
