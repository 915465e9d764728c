/*
 * Turns the server's texts about books, learnt skills and replications into changes of
 * `QLShengTongManager` and of the characters' records. Each reply is split into its fields first,
 * and one that does not split as expected changes nothing. Learnt skills take one path from both
 * handlers: through `TakePlayerSkills` or `TakePartnerSkills` to the character's record, then to
 * the loadout, whose event tells the listeners. Replies that follow a spent or a made book also
 * ask for the whole list of books again.
 */
#include "game/progression/powers/QLShengTongHandler.h"

#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "base/Containers.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/characters/Attributes.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/items/props/QLPropData.h"
#include "game/items/props/QLPropManager.h"
#include "game/items/rewards/QLJiangLiManager.h"
#include "game/progression/powers/PowerMessages.h"
#include "game/progression/powers/QLShengTongManager.h"

namespace qiluan {
namespace {

constexpr std::string_view None = "0";

QLShengTongManager& Powers() { return QLShengTongManager::Instance(); }

/// The ids of "a/b/c", each once. The text "0" is the id 0 here: the replies that mean "none" by it say so apart.
std::vector<int> SkillIds(std::string_view text) { return Distinct(ParseIntList(text, '/')); }

/// The player's learnt skills are its whole skill list: to its record, unless there are none, and to the loadout.
void TakePlayerSkills(std::string_view learnt) {
  // A repeated id is dropped: "5/7/5" gives 5 and 7.
  auto skills = SkillIds(learnt);
  // The record must be written before the next line moves the list away. An empty list leaves the
  // record as it is, but still empties the loadout.
  if (!skills.empty()) QLUserPerManager::Instance().ServerSetSkill(skills);
  Powers().SetAddSkillMapNowAction(std::move(skills));
}

/// A partner's learnt skills, "0" for none: into its owned record, which its next fighter reads, and to the loadout.
void TakePartnerSkills(int partnerId, std::string_view learnt) {
  // "0" has to be tested before parsing, which would otherwise turn it into a skill with the id 0.
  auto skills = learnt == None ? std::vector<int>() : SkillIds(learnt);
  // For a partner not owned there is no record to write, and only the loadout changes.
  if (const auto owned = QLHuoBanManager::Instance().GetHuoBanData(partnerId)) {
    owned->SkillAddMap = skills.empty() ? std::string(None) : Join(skills, "/");
  }
  Powers().SetAddSkillMapNowAction(std::move(skills));
}

}  // namespace

// A subcode without a case here is ignored.
void QLShengTongHandler::OnReceive(int subCode, const Value& value) {
  switch (subCode) {
    case powers::Books:
      return R2CGetAllShengTongData(TextOf(value));
    case powers::LearntSkills:
      return R2CChangeShengTongData(TextOf(value));
    case powers::BookCount:
      return R2CSTReduceData(TextOf(value));
    case powers::Replicated:
      return R2CChanChuSkill(TextOf(value));
  }
}

// "0" keeps the books held: only a count of 0 takes one away.
void QLShengTongHandler::R2CGetAllShengTongData(std::string_view text) {
  if (text == None) return;
  QLShengTongManager::Books books;
  for (const auto& [id, count] : ParseIntPairs(text, ';')) {
    if (const auto row = QLShengTongDataManager::Instance().GetData(id)) {
      // The look-up gave a copy of the row, so the count does not reach the book table. An id
      // without a row is skipped.
      row->Count = count;
      books.push_back(row);
    }
  }
  // A text that yields no known book keeps the old list, just as "0" does.
  if (books.empty()) return;
  // The list is replaced before the event is raised, so that listeners read the new books.
  Powers().ServerSetYongYouMap(std::move(books));
  Powers().ServerSetAllShengTongData();
}

void QLShengTongHandler::R2CChangeShengTongData(std::string_view text) {
  const auto fields = TrySplit<2>(text, ';');
  if (!fields) return;
  const int id = ParseInt((*fields)[0]);
  if (id == PlayerId) {
    TakePlayerSkills((*fields)[1]);
  } else {
    TakePartnerSkills(id, (*fields)[1]);
  }
  // The spent book has changed what is held, and this reply carries only skills, so the books are
  // asked for again.
  Powers().GetAllYongYouShengTongData();
}

void QLShengTongHandler::R2CSTReduceData(std::string_view text) {
  const auto fields = TrySplit<2>(text, ',');
  if (!fields) return;
  const auto [id, count] = ParseInts(*fields);
  // The number is the new count, not the amount to take off: "12003,2" leaves two of book 12003.
  // The fields are parted by a comma here, not by a semicolon.
  Powers().ServerReduceShengTong(id, count);
  Powers().GetAllYongYouShengTongData();
}

void QLShengTongHandler::R2CChanChuSkill(std::string_view text) {
  const auto fields = TrySplit<2>(text, ';');
  if (!fields) return LogError("数据出错了...");
  // What the second field means depends on the result: the id of the lacking item for
  // `MissingItem`, the id of the book for `Made`. The other results do not read it.
  const std::string_view value = (*fields)[1];
  switch (ParseInt((*fields)[0])) {
    case replication::BadPartner:
      return Toast("伙伴数据错误...");
    case replication::BadSkill:
      return Toast("技能数据错误...");
    case replication::UnknownSkill:
      return Toast("查找不到这个技能信息,技能数据错误...");
    case replication::MissingItem:
      if (const auto item = QLPropDataManager::Instance().GetData(ParseInt(value))) {
        Toast("缺少道具: " + ColorTools::GetColorMsg(item->Name, ColorType::ZiSe) + "。");
      }
      return;
    case replication::Failed:
      RemindMsgManager::Instance()->DebugLog3("复刻失败了...");
      return QLPropTwoManager::Instance().UpAllData();
    case replication::Made:
      // "6;12003" shows book 12003 as a reward. This is display only: the count held comes with
      // the list asked for below, which is requested even if the book has no row.
      if (const auto made = QLShengTongDataManager::Instance().GetData(ParseInt(value))) {
        QLJiangLiManager::Instance().AddJiangLi({{.Id = made->ShengTongId,
                                                  .Name = made->ShengTongName,
                                                  .Count = 1,
                                                  .IsShowCount = true,
                                                  .PingZhiLv = made->PingZhiLv,
                                                  .IsShowBg = true,
                                                  .IsJiNengShu = true,
                                                  .JiNengShuName = made->ShengTongName,
                                                  .ImgPath = made->ImgPath,
                                                  .Dis = made->Dis}},
                                                "");
      }
      Powers().GetAllYongYouShengTongData();
      return QLPropTwoManager::Instance().UpAllData();
  }
}

void LearntSkillsHandler::OnReceive(int subCode, const Value& value) {
  // The handler is registered for `AskAddedSkills` as well, but only `AddedSkills` carries skills
  // to take.
  if (subCode == partners::AddedSkills) S2CGetAddSkillOneShengTong(TextOf(value));
}

// Whichever character the window edits, the skills go to its loadout.
void LearntSkillsHandler::S2CGetAddSkillOneShengTong(std::string_view text) {
  const auto fields = TrySplit<2>(text, ';');
  if (!fields) return;
  const int id = ParseInt((*fields)[0]);
  const std::string_view learnt = (*fields)[1];
  if (id != PlayerId) return TakePartnerSkills(id, learnt);
  // For the player "0" changes nothing: `SetMainId` has already filled the loadout from the
  // player's record.
  if (learnt != None) TakePlayerSkills(learnt);
}

}  // namespace qiluan
