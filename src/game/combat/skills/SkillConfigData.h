/*
 * Declares a row and its table as plain data with defaults, without any logic. Compared with
 * `QLSkillData`, a row here has a number in `SkillAttackType` where the other has flags, and it
 * carries neither impact values nor tallies of damage.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "FrameWork/data/ExcelBase.h"

namespace qiluan {

/// A skill in the table's older form, which nothing reads. Combat works from `QLSkillData`.
struct SkillDataModule : TableRow {
  int SkillId = 0;
  std::string SkillName;
  int SkillType = 0;
  int SkillLv = 0;
  int SkillAttackType = 0;
  std::string SkillXuanQuTypeClassName;
  std::string SkillDis;
  float LengQueTime = 0;
  float LengQueSYTime = 0;
  float LengQueJianGe = 0;
  int LingLiSPValue = 0;
  float AttackDis = 0;
  float AttackAngle = 0;
  int NextAttckSkillId = 0;
  float AttackBot = 0;
  float ChiXuTime = 0;
  float ShangHaiInter = 0;
  std::string PerfabName;
  std::string SkillAnimName;
  std::string HitFixName;
  std::vector<std::string> ImpactTypeList;

  // Names each field above in the order of declaration; a new field has to be entered here too, or
  // the description lacks it.
  DESCRIBE(SkillDataModule, (), SkillId, SkillName, SkillType, SkillLv, SkillAttackType, SkillXuanQuTypeClassName,
           SkillDis, LengQueTime, LengQueSYTime, LengQueJianGe, LingLiSPValue, AttackDis, AttackAngle, NextAttckSkillId,
           AttackBot, ChiXuTime, ShangHaiInter, PerfabName, SkillAnimName, HitFixName, ImpactTypeList)
};

/// The skill table in its older form.
struct SkillConfigData : ExcelBase {
  std::vector<SkillDataModule> AllSkillDataMap;
  // Not in the description below, which names the list alone.
  std::map<int, SkillDataModule> skillDataDic;
  DESCRIBE(SkillConfigData, (), AllSkillDataMap)
};

}  // namespace qiluan
