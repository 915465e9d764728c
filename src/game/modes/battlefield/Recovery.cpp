/*
 * Refills a survivor's health and spirit between waves, a quarter of the maximum per tick, with a
 * floating number each time. Both run through one routine, and a Gauge tells it which values to
 * touch and how fast.
 */
#include "game/modes/battlefield/Recovery.h"

#include "FrameWork/ui/ColorTools.h"
#include "base/Numbers.h"
#include "game/combat/fighters/Fighter.h"
#include "game/combat/overlay/QLFightUiTxManager.h"
#include "game/combat/stage/QLEffectManager.h"
#include "game/modes/battlefield/QLMoLingZhanChangManager.h"

namespace qiluan {
namespace {

constexpr int MostTicks = 8;
constexpr int HealEffect = 6003;

struct Gauge {
  int CombatValues::*value;
  int CombatValues::*maximum;
  double tickSeconds;
  ColorType color;
  bool showsEffect;
};

constexpr Gauge Health{&CombatValues::ShengMingValue, &CombatValues::ShengMingMaxValue, 0.4, ColorType::LvSe, true};
constexpr Gauge Spirit{&CombatValues::LingLiValue, &CombatValues::LingLiMaxValue, 0.5, ColorType::QingSe, false};

// From 100 of 1000 the value goes 350, 600, 850, and the fourth tick, at 1100, is cut to 1000 and
// ends it.
Routine Refill(Handle<Fighter> fighter, Gauge gauge) {
  for (int tick = 1;; ++tick) {
    co_await Seconds(gauge.tickSeconds);
    // Checked after every wait, because the fighter may have gone or the fight stopped meanwhile.
    if (!QLMoLingZhanChangManager::Instance().isOnFight || !fighter || !fighter->atr) co_return;
    const Vector3 position = ShownPosition(fighter->GetNode());
    if (tick == 1 && gauge.showsEffect) {
      if (const auto effect = QLEffectManager::Instance().GetEffect(HealEffect)) effect->SetLocalPosition(position);
    }
    int& value = *fighter->atr.*gauge.value;
    const int maximum = *fighter->atr.*gauge.maximum;
    value = SaturatingAdd(value, maximum / 4);
    const std::string text = ColorTools::GetColorMsg(fmt::format("+{}", maximum / 4), gauge.color);
    QLFightUiTxManager::Instance().ShowUiTx(text, position, floating::Value, 1);
    // A maximum below 4 has a quarter of 0 and would never fill, so the eighth tick sets it full
    // regardless.
    if (tick == MostTicks || value >= maximum) {
      value = maximum;
      co_return;
    }
  }
}

}  // namespace

Routine AddXue(Handle<Fighter> fighter) { return Refill(std::move(fighter), Health); }

Routine AddLingLi(Handle<Fighter> fighter) { return Refill(std::move(fighter), Spirit); }

}  // namespace qiluan
