#pragma once

#include <string_view>

#include "FrameWork/ui/ColorTools.h"
#include "game/combat/overlay/QLFightUiTxManager.h"
#include "game/combat/skills/QLSkillBaseData.h"

// All that the player sees of a cast.

namespace qiluan {

void ShowSkillName(const QLSkillBaseData& skill);
void ShowHitEffect(const QLSkillBaseData& skill, const Node& fighter);
/// Shakes a character's bar. Enemies don't flinch.
void ShowHurt(const Node& fighter);

/// `kind` is one of `floating`.
void FloatText(std::string_view text, ColorType color, const Node& fighter, int kind);
void FloatNumber(std::string_view caption, int number, ColorType color, const Node& fighter,
                 int kind = floating::Value);

}  // namespace qiluan
