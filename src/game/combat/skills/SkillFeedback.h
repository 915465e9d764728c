#pragma once

#include <string_view>

#include "FrameWork/ui/ColorTools.h"
#include "game/combat/skills/QLSkillBaseData.h"

// All that the player sees of a cast.

namespace qiluan {

/// How a floating text moves.
enum class FloatKind { Plain = 1, SkillName = 3, Blow = 5 };

void ShowSkillName(const QLSkillBaseData& skill);
void ShowHitEffect(const QLSkillBaseData& skill, const Node& fighter);
/// Shakes a character's bar. Enemies don't flinch.
void ShowHurt(const Node& fighter);

void FloatText(std::string_view text, ColorType color, const Node& fighter, FloatKind kind);
void FloatNumber(std::string_view caption, int number, ColorType color, const Node& fighter,
                 FloatKind kind = FloatKind::Plain);

}  // namespace qiluan
