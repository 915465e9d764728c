#pragma once

#include <array>

#include "base/NamedConstants.h"

namespace qiluan {

// clang-format off
/// The subcodes of `op::DivinePowers`.
NAMED_CONSTANTS(powers,
  (AskBooks, 0),
  (Books, 1),
  (SpendBook, 2),
  (LearntSkills, 3),
  (BookCount, 4),
  (Replicate, 5),
  (Replicated, 6))

/// How a dropped book is spent (`QLShengTongManager::CurUsedStateLv`).
NAMED_CONSTANTS(bookUse,
  (OnLockedSlot, 0),
  (Learn, 1),
  (Replace, 2))

/// The results of a replication (`powers::Replicated`).
NAMED_CONSTANTS(replication,
  (BadPartner, 1),
  (BadSkill, 2),
  (UnknownSkill, 3),
  (MissingItem, 4),
  (Failed, 5),
  (Made, 6))

/// The kinds of skill (`QLSkillData::SkillType`).
NAMED_CONSTANTS(skillType,
  (Active, 1),
  (Passive, 2),
  (BasicAttack, 3))

/// The ids of the books, which are items too.
NAMED_CONSTANTS(book,
  (First, 12001),
  (Last, 12050))
// clang-format on

/// The least quality of a character that learns from books. A character's quality is its number of skill slots.
inline constexpr int LearningQuality = 4;
/// A loadout holds at most this many active skills.
inline constexpr int MostActiveSkills = 2;
/// The chance in percent that a replication succeeds, by the skill's quality from 1.
inline constexpr std::array ReplicationChances{90, 70, 50, 30, 10};

}  // namespace qiluan
