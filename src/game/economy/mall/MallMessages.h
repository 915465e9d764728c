#pragma once

#include "base/NamedConstants.h"

namespace qiluan {

// clang-format off
/// The subcodes of `op::Mall`, which also carries the primordial spirits, their result codes, and the mall's numbers.
NAMED_CONSTANTS(mall,
  (ExchangeMerit, 0),  // "uid;count": merit for gold spirit stones
  (MeritExchanged, 1),
  (BuyRandomChest, 2),
  (RandomChestBought, 3),
  (BuyChosenChest, 4),
  (ChosenChestBought, 5),
  (OpenRandomChest, 6),
  (RandomChestOpened, 7),  // "code;partnerId;soulJade"
  (OpenChosenChest, 8),    // "uid;partnerId"
  (ChosenChestOpened, 9),  // "code;partnerId;soulJade"
  (AskCounts, 10),
  (Counts, 11),  // "id,count;id,count"
  (AskRatios, 12),
  (Ratios, 13),  // "ratioId,a/b;..."
  (ExchangeGold, 14),  // "uid;count": gold spirit stones for ancient scrolls
  (GoldExchanged, 15),
  (AskSpirits, 18),
  (Spirits, 19),
  (RefreshPool, 20),
  (PoolRefreshed, 21),
  (PoolTimeUp, 22),
  (PoolRefilled, 23),
  (BuySpirit, 24),  // "uid;poolIndex"
  (SpiritBought, 25),
  (AttachSpirit, 26),  // "uid;characterId;spiritId"
  (SpiritAttached, 27),
  (DetachSpirit, 28),  // "uid;characterId;spiritId"
  (SpiritDetached, 29),
  (DeleteSpirit, 30),  // "uid;spiritId"
  (SpiritDeleted, 31),
  (ExchangeMaterial, 32),  // "uid;mallId;count"
  (MaterialExchanged, 33),

  // The mall's rows, its pages and the server's exchange ratios (`QLShangChengDuiHuanId`).
  (GoldForMerit, 18000),
  (RandomChestRow, 18001),
  (ChosenChestRow, 18002),
  (ScrollsForGold, 18003),  // also the pattern of a spirit's offer
  (FirstMaterialRow, 18004),
  (LastMaterialRow, 18011),
  (ChestPage, 19000),
  (ExchangePage, 19001),
  (PoolPage, 19002),  // the primordial spirits' pool, which no table lists
  (NoPage, 0),

  (SoulJade, 2012),     // 魂玉
  (Merit, 2013),        // 功德
  (RandomChest, 2021),  // 随机伙伴宝箱
  (ChosenChest, 2022),  // 自选伙伴宝箱
  (MostCount, 99999999))  // the most goods of one exchange

/// The result codes of the mall's answers.
NAMED_CONSTANTS(mall_result,
  // Answers to an exchange of merit or of gold spirit stones.
  (LacksPrice, 1),
  (Exchanged, 2),
  // Answers to a chest bought.
  (LacksSoulJade, 1),
  (ChestBought, 2),
  // Answers to a chest opened.
  (NewPartner, 1),
  (OwnedPartner, 2),
  (NoChest, 3),
  // Answers to a paid refresh of the pool.
  (NoRefreshesLeft, 1),
  (RefreshLacksGold, 2),
  (Refreshed, 3),
  // Answers to a spirit bought.
  (BadPurchase, 1),
  (BadPoolIndex, 2),
  (SpiritLacksGold, 3),
  (StoreFull, 4),
  (Bought, 5),
  // Answers to a spirit attached.
  (AttachBadCharacter, 1),
  (HasSpirit, 2),
  (AttachBadSpirit, 3),
  (Attached, 4),
  // Answers to a spirit detached.
  (DetachBadCharacter, 1),
  (NotItsSpirit, 2),
  (Detached, 3),
  // Answers to a spirit deleted.
  (DeleteBadSpirit, 1),
  (Deleted, 2),
  // Answers to a material exchange.
  (TooMany, 1),
  (LacksMaterial, 2),
  (MaterialDone, 3),
  (BadExchange, 4))

/// The numbers of the primordial spirits (YuanSheng).
NAMED_CONSTANTS(spirits,
  (PoolSize, 3),
  (Refreshes, 10),  // paid refreshes of the pool a day
  (StoreSize, 20),
  (RefillSeconds, 600),
  (FirstId, 100000))  // spirit ids lie above every item id
// clang-format on

/// The gold spirit stones a spirit of `quality` costs.
constexpr int SpiritPrice(int quality) {
  constexpr int prices[] = {10000, 1000, 2000, 4000, 6000};
  return quality >= 1 && quality <= 4 ? prices[quality] : prices[0];
}

/// The gold spirit stones that a paid refresh of the pool costs, with `left` refreshes left.
constexpr int SpiritRefreshPrice(int left) { return left >= 2 && left <= 10 ? 11000 - 1000 * left : 10000; }

}  // namespace qiluan
