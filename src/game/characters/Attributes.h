#pragma once

#include <array>

#include "FrameWork/data/ExcelBase.h"
#include "base/NamedConstants.h"

namespace qiluan {

/// The character ids that the code names.
NAMED_CONSTANTS(character, (Player, 1000))  // The player's own character, wherever partners have ids.

inline constexpr int PlayerId = character::Player;

/// The values that every fighter has, be it the player, a partner or an enemy.
struct CombatValues {
  static void Annotate(Type& type) {
    type.StoreAsProperties();
    type.StoreAsXmlAttributes();
  }

  int ShengMingValue = 0;  ///< Life.
  int ShengMingMaxValue = 0;
  int LingLiValue = 0;  ///< Spirit, which skills spend.
  int LingLiMaxValue = 0;
  int YuanQiValue = 0;  ///< Vitality.
  int YuanQiMaxValue = 0;
  int JingZongValue = 0;  ///< Accuracy.
  int ShanBiValue = 0;    ///< Dodge.

  // In pairs: physical (WuLi), then spell (FaShu).
  int JiChuWuLiGongJiValue = 0;  ///< Attack.
  int JiChuFaShuGongJiValue = 0;
  int JiChuWuLiFangYuValue = 0;  ///< Defence.
  int JiChuFaShuFangYuValue = 0;
  int WuLiBaoJiLvValue = 0;  ///< Critical rate, in percent.
  int FaShuBaoJiLvValue = 0;
  int WuLiBaoJiShangHaiValue = 0;  ///< Critical damage.
  int FaShuBaoJiShangHaiValue = 0;
  int WuLiKangBaoJiLvValue = 0;  ///< Resistance to the critical rate.
  int FaShuKangBaoJiLvValue = 0;
  int WuBaoKangXingValue = 0;  ///< Resistance to critical damage.
  int FaBaoKangXingValue = 0;

  // Metal, wood, water, fire and earth.
  int JingValue = 0;
  int MuValue = 0;
  int ShuiValue = 0;
  int HuoValue = 0;
  int TuValue = 0;

  DESCRIBE(CombatValues, (), ShengMingValue, ShengMingMaxValue, LingLiValue, LingLiMaxValue, YuanQiValue,
           YuanQiMaxValue, JingZongValue, ShanBiValue, JiChuWuLiGongJiValue, JiChuFaShuGongJiValue,
           JiChuWuLiFangYuValue, JiChuFaShuFangYuValue, WuLiBaoJiLvValue, FaShuBaoJiLvValue, WuLiBaoJiShangHaiValue,
           FaShuBaoJiShangHaiValue, WuLiKangBaoJiLvValue, FaShuKangBaoJiLvValue, WuBaoKangXingValue, FaBaoKangXingValue,
           JingValue, MuValue, ShuiValue, HuoValue, TuValue)
};

/// The six values that grow with the realm.
inline constexpr std::array GrowingValues{
    &CombatValues::ShengMingValue,        &CombatValues::ShengMingMaxValue,    &CombatValues::JiChuWuLiGongJiValue,
    &CombatValues::JiChuFaShuGongJiValue, &CombatValues::JiChuWuLiFangYuValue, &CombatValues::JiChuFaShuFangYuValue,
};

/// What the player and the partners have in common: a realm and 38 values.
struct CharacterValues : CombatValues {
  int Lv = 0;             ///< The realm, 1 to 81.
  int MinLv = 0;          ///< The sub-level within it, 1 to 10.
  int ShouYuanValue = 0;  ///< Lifespan.
  int ShouYuanMaxValue = 0;
  int LianDanWuXingValue = 0;   ///< Insight into alchemy.
  int LianQiWuXingValue = 0;    ///< Insight into refining artefacts.
  int NaLingSuDuValue = 0;      ///< Speed of absorbing spirit.
  int JuYuanSuDuValue = 0;      ///< Speed of gathering essence.
  int DanYunValue = 0;          ///< Luck with pills.
  int QiYunValue = 0;           ///< Fortune.
  int WuXingValue = 0;          ///< Comprehension.
  int XingYuanValue = 0;        ///< Star essence.
  int MeiLiValue = 0;           ///< Charm.
  int ShengWangZhengValue = 0;  ///< Righteous reputation.
  int ShengWangMoValue = 0;     ///< Demonic reputation.

  DESCRIBE(CharacterValues, (CombatValues), Lv, MinLv, ShouYuanValue, ShouYuanMaxValue, LianDanWuXingValue,
           LianQiWuXingValue, NaLingSuDuValue, JuYuanSuDuValue, DanYunValue, QiYunValue, WuXingValue, XingYuanValue,
           MeiLiValue, ShengWangZhengValue, ShengWangMoValue)
};

}  // namespace qiluan
