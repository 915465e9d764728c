#pragma once

#include "base/NamedConstants.h"

namespace qiluan {

// clang-format off
/// The subcodes of `op::Items`.
NAMED_CONSTANTS(items,
  (OwnedIds, 1),
  (ReportCores, 2),
  (CoreCount, 3),
  (Ask, 4),  // With the user id as an integer it asks for `OwnedIds`; with the text "uid,id;id", for those items' `Counts`.
  (Counts, 5),
  (ReportStones, 6),
  (StoneCount, 7),
  (PillCount, 8),
  (CountChanged, 9),
  (AskMaterials, 10),
  (Materials, 11),
  (Search, 12),  // "uid;region": the expedition window's search, for one ancient scroll.
  (SearchResult, 13))

/// The subcodes of `op::Equipment`.
NAMED_CONSTANTS(equipment,
  (AskOwned, 0),
  (Owned, 1),
  (AskAllWorn, 2),
  (AllWorn, 3),
  (AskWorn, 4),
  (Worn, 5),
  (Wear, 6),  // "uid;character;slot;piece"
  (OwnedChanged, 8),
  (WornChanged, 9),
  (TakeOffAll, 10),
  (TookOffAll, 11))
// clang-format on

/// The first field of `items::SearchResult`.
enum class SearchCode { NoScroll = 1, NothingFound, Found };

}  // namespace qiluan
