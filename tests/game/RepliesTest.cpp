/*
 * Feeds the client replies with a missing value, a value of the wrong type or a null text inside a
 * record. Each has to be logged once and leave the managers as EnterGame filled them, without any
 * request going out in return.
 */
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/items/props/QLPropManager.h"
#include "net/ServerProtocol.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

using Replies = ClientTest;

TEST_F(Replies, OneWithoutAValueOrOfTheWrongKindIsLoggedAndDropped) {
  const std::pair<int, std::vector<int>> replies[] = {
      {op::Cultivation, {1}},
      {op::Attributes, {1, 3}},
      {op::Partners, {1, 3, 7, 8, 10, 12, 14, 17, 20}},
      {op::Items, {1, 3, 5, 7, 8, 9, 11, 13}},
      {op::Battlefield, {1, 3, 5}},
      {op::SpiritPool, {1, 3, 7, 9, 11, 13, 15, 17}},
      {op::Alchemy, {1, 3, 7, 9, 13}},
      {op::Equipment, {1, 3, 5, 8, 9}},
  };
  EnterGame();
  // Empties the list of what entering the game sent, so the check after the loop sees only what
  // the bad replies caused.
  session->TakeSent();
  for (const auto& [opCode, subCodes] : replies) {
    for (const int subCode : subCodes) {
      Receive(opCode, subCode);
      Receive(opCode, subCode, MakeRef<AnnoDataDto>());
      // One error for the reply without a value and one for the unrelated record type.
      EXPECT_EQ(errors.Take().size(), 2) << opCode << "/" << subCode;
    }
  }
  EXPECT_THAT(session->TakeSent(), testing::IsEmpty());
  EXPECT_THAT(QLHuoBanManager::Instance().huoBanMoLingMap, testing::ElementsAre(1009));
}

TEST_F(Replies, ARecordWithANullTextIsDroppedWhole) {
  EnterGame();
  const auto itemIds = QLPropManager::Instance().allPropIdList;
  // The ids 77 and 1003 act as markers: finding either in a manager afterwards would mean that
  // part of a record was stored before its null was noticed.
  Receive(op::Attributes, 1, MakeRef<UserAttribute01Dto>(UserAttribute01Dto{{}, std::nullopt, 77, 1, 1}));
  Receive(op::Partners, 1, MakeRef<QLAllHuoBanDataMapDto>(QLAllHuoBanDataMapDto{{}, "1003,1,1,0"}));
  Receive(op::Items, 1, MakeRef<QLUserAllPropIDListDto>(QLUserAllPropIDListDto{{}, "2001"}));

  EXPECT_EQ(errors.Take().size(), 3);
  EXPECT_NE(QLUserPerManager::Instance().userSaveAtr->LingTiId, 77);
  EXPECT_FALSE(QLHuoBanManager::Instance().IsYongYouThisHuoBan(1003));
  EXPECT_EQ(QLPropManager::Instance().allPropIdList, itemIds);
}

}  // namespace
}  // namespace qiluan
