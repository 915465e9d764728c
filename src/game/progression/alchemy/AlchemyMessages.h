#pragma once

/// The subcodes of `op::Alchemy`.
namespace qiluan::alchemy {

inline constexpr int AskSlots = 0;
inline constexpr int Slots = 1;                  ///< "furnace;count;pill,pill"
inline constexpr int ReportFoundationPills = 2;  ///< "uid;slot,total"
inline constexpr int FoundationPillCount = 3;
inline constexpr int Assign = 4;  ///< "uid;slot;pill"
inline constexpr int Assigned = 5;
inline constexpr int AskFurnaces = 6;
inline constexpr int Furnaces = 7;
inline constexpr int Light = 8;  ///< "uid;furnace"
inline constexpr int Lit = 9;
inline constexpr int ReportNascentPills = 10;  ///< "uid;slot,total"
inline constexpr int AskNascentPills = 12;
inline constexpr int NascentPillCount = 13;

}  // namespace qiluan::alchemy
