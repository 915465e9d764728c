#pragma once

#include "base/NamedConstants.h"

namespace qiluan {

/// The items that the code names.
// clang-format off
NAMED_CONSTANTS(item,
  (GoldStone, 2001),       // 金灵石
  (AncientScroll, 2002),   // 太古卷轴
  (FoundationPill, 2003),  // 筑基丹 (ZhuJiDan), the fuel of cultivation.
  (SpiritStone, 2004),     // 灵石 (LingShi)
  (SpiritCore, 2005),      // 灵核 (LingHe)
  (NascentPill, 2038),     // 元婴丹 (YuanYingDan)
  (ClearPill, 2039),       // 清元丹 (QingYuanDan)
  (AdvertCard, 2006),      // 广告免除卡
  (RedCrystal, 2011),      // 红晶
  (FateCharm, 2014),       // 仙缘符
  (FirstSeal, 2016),       // 一星魂印; the seals of higher levels follow.

  // The items of the second kind, which have plain counts.
  (FirstMaterial, 2023),
  (MaterialCount, 15),

  (FirstEquipment, 13001),
  (LastEquipment, 13030))
// clang-format on

}  // namespace qiluan
