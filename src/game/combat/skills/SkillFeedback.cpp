#include "game/combat/skills/SkillFeedback.h"

namespace qiluan {

void ShowSkillName(const QLSkillBaseData&) {}
void ShowHitEffect(const QLSkillBaseData&, const Node&) {}
void ShowHurt(const Node&) {}
void FloatText(std::string_view, ColorType, const Node&, FloatKind) {}
void FloatNumber(std::string_view, int, ColorType, const Node&, FloatKind) {}

}  // namespace qiluan
