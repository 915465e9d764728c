#pragma once

/// The subcodes of `op::Items`.
namespace qiluan::items {

inline constexpr int OwnedIds = 1;
inline constexpr int ReportCores = 2;
inline constexpr int CoreCount = 3;
/// With the user id as an integer it asks for `OwnedIds`; with the text "uid,id;id", for those items' `Counts`.
inline constexpr int Ask = 4;
inline constexpr int Counts = 5;
inline constexpr int ReportStones = 6;
inline constexpr int StoneCount = 7;
inline constexpr int PillCount = 8;
inline constexpr int CountChanged = 9;
inline constexpr int AskMaterials = 10;
inline constexpr int Materials = 11;
inline constexpr int SearchResult = 13;

}  // namespace qiluan::items

/// The subcodes of `op::Equipment`.
namespace qiluan::equipment {

inline constexpr int AskOwned = 0;
inline constexpr int Owned = 1;
inline constexpr int AskAllWorn = 2;
inline constexpr int AllWorn = 3;
inline constexpr int AskWorn = 4;
inline constexpr int Worn = 5;
inline constexpr int OwnedChanged = 8;
inline constexpr int WornChanged = 9;
inline constexpr int TakeOffAll = 10;
inline constexpr int TookOffAll = 11;

}  // namespace qiluan::equipment
