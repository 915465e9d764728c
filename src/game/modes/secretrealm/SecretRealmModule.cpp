#include "game/combat/FightModes.h"

namespace qiluan {
namespace {

/// The secret realm (MiJing) as combat sees it: its enemies get their records, and all else is as when no mode runs.
class SecretRealmFightMode : public FightMode {
 public:
  bool MakesEnemyRecords() const override { return true; }
};

}  // namespace

void RegisterSecretRealm() {
  FightModes::Instance().Register(QLChanChuState::MiJing, std::make_unique<SecretRealmFightMode>());
}

}  // namespace qiluan
