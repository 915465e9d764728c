#pragma once

/// The items that the code names.
namespace qiluan::item {

inline constexpr int GoldStone = 2001;       ///< 金灵石
inline constexpr int AncientScroll = 2002;   ///< 太古卷轴
inline constexpr int FoundationPill = 2003;  ///< 筑基丹 (ZhuJiDan), the fuel of cultivation.
inline constexpr int SpiritStone = 2004;     ///< 灵石 (LingShi)
inline constexpr int SpiritCore = 2005;      ///< 灵核 (LingHe)
inline constexpr int NascentPill = 2038;     ///< 元婴丹 (YuanYingDan)
inline constexpr int ClearPill = 2039;       ///< 清元丹 (QingYuanDan)

/// The items of the second kind, which have plain counts.
inline constexpr int FirstMaterial = 2023;
inline constexpr int MaterialCount = 15;

inline constexpr int FirstEquipment = 13001;
inline constexpr int LastEquipment = 13030;

}  // namespace qiluan::item
