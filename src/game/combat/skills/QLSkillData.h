#pragma once

#include <string>
#include <vector>

#include "FrameWork/data/ExcelBase.h"

namespace qiluan {

/// One skill of the table. Every fighter holds a copy of its own, which also keeps its cooldown and its tallies.
struct QLSkillData : TableRow {
  int SkillId = 0;
  std::string SkillName;
  int PingZhiLv = 0;
  int SkillType = 0;                 ///< 1 active, 2 passive, 3 basic attack. Combat doesn't read it.
  bool SkillIsWuLi = false;          ///< Physical, or else a spell.
  bool AttackIsQunGong = false;      ///< Hits all in reach, or else only the nearest.
  std::string SkillXuanQuClassName;  ///< The target selector.
  std::string SkillDis;              ///< The description.
  std::string SkillImpactTeXingMap;  ///< "type,value;type,value" by `SkillImpactType`, or "0".
  bool IsPlayOne = false;            ///< Cast once in a life.
  int PlayAllCount = 0;              ///< Counts that cast.
  int NowDamage = 0;                 ///< Of the latest hit.
  int AllDamage = 0;
  bool IsChiXuPlay = false;
  float ChiXuTime = 0;
  float LengQueTime = 0;         ///< The cooldown, in seconds.
  float LengQueShengYuTime = 0;  ///< What is left of it.
  float LengQueJianGe = 0;       ///< The step in which it is counted down.
  int LingLiSPValue = 0;         ///< The spirit needed; only `ExpendSelfSPImpact` spends it.
  float AttackDistance = 0;      ///< The reach, in world units.
  float AttackAngle = 0;         ///< A sector's whole opening, in degrees.
  int NextAttckSkillId = 0;
  float AttackBot = 0;
  float ShangHaiInter = 0;
  std::string SkillImgPath;
  std::string PerfabName;
  std::string PerfabPath;  ///< The skill object's template, which carries the deployer.
  std::string SkillAnimName;
  int HitFixNameId = 0;  ///< The hit effect.
  std::string HitFixPath;
  std::vector<std::string> ImpactClassList;  ///< In the order they run.

  DESCRIBE(QLSkillData, (), SkillId, SkillName, PingZhiLv, SkillType, SkillIsWuLi, AttackIsQunGong,
           SkillXuanQuClassName, SkillDis, SkillImpactTeXingMap, IsPlayOne, PlayAllCount, NowDamage, AllDamage,
           IsChiXuPlay, ChiXuTime, LengQueTime, LengQueShengYuTime, LengQueJianGe, LingLiSPValue, AttackDistance,
           AttackAngle, NextAttckSkillId, AttackBot, ShangHaiInter, SkillImgPath, PerfabName, PerfabPath, SkillAnimName,
           HitFixNameId, HitFixPath, ImpactClassList)
};

/// The skill table.
struct QLSkillDataConfig : ExcelBase {
  std::vector<QLSkillData> DataMap;
  DESCRIBE(QLSkillDataConfig, (), DataMap)
};

}  // namespace qiluan
