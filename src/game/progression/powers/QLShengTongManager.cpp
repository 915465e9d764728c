/*
 * Keeps the books held and the loadout of the character being edited, and sends the requests that
 * change them. `SetMainId` comes first: it fills the default skills from the character's record
 * and asks for the learnt ones, which the reply handlers later pass to `SetAddSkillMapNowAction`.
 * The queries about skills read those two lists, so until the reply arrives a partner shows its
 * default skills only. Changes to the books also come from replies, and events announce them to
 * the listeners.
 */
#include "game/progression/powers/QLShengTongManager.h"

#include "base/Containers.h"
#include "base/EntryList.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/characters/Attributes.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/partners/QLHongYinManager.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/characters/player/QLUserPerManager.h"
#include "game/combat/skills/QLSkillDataManager.h"
#include "game/progression/powers/PowerMessages.h"
#include "game/progression/powers/SkillSlots.h"
#include "services/account/UserRequests.h"

namespace qiluan {
namespace {

/// An immortal partner has this many default skills at each seal level.
constexpr size_t SkillsPerSealLevel = 3;
/// What the server and the tables write for an empty list.
constexpr std::string_view None = "0";

/// The default skills of an owned partner's record, or none when an immortal one's are misshapen.
std::optional<std::vector<int>> DefaultSkillsOf(const QLHuoBanData& partner, int id) {
  // Tested first, because parsing "0" would give a skill with the id 0.
  if (partner.SkillStrMap == None) return std::vector<int>();
  if (partner.PingZhiLv != ImmortalQuality) return Distinct(ParseIntList(partner.SkillStrMap, '/'));
  // An immortal partner's text holds one group for each seal level. At level 2,
  // "1,11/12/13;2,21/22/23" gives 21, 22 and 23.
  const int sealLevel = QLHongYinManager::Instance().GetHuoBanHongYinLv(id);
  std::vector<int> skills;
  for (const std::string_view entry : Split(partner.SkillStrMap, ';')) {
    const auto fields = TrySplit<2>(entry, ',');
    if (!fields || ParseInt((*fields)[0]) != sealLevel) continue;
    const auto ids = Split((*fields)[1], '/');
    // A group of any other size gives no list at all, and `SetMainId` then asks the server for
    // nothing. A level without a group is different: it gives an empty list, and the request is
    // sent.
    if (ids.size() != SkillsPerSealLevel) {
      LogError("{}", (*fields)[1]);
      return std::nullopt;
    }
    for (const std::string_view skill : ids) skills.push_back(ParseInt(skill));
  }
  return Distinct(skills);
}

}  // namespace

void QLShengTongManager::GetAllYongYouShengTongData() const { SendUserId(op::DivinePowers, powers::AskBooks); }

int QLShengTongManager::GetShengTongYongYouCountById(int shengTongId) const {
  const auto held = std::ranges::find(allYongYouShengTongMap, shengTongId, &QLShengTongData::ShengTongId);
  return held != allYongYouShengTongMap.end() ? (*held)->Count : 0;
}

void QLShengTongManager::ServerReduceShengTong(int stId, int count) {
  const auto last =
      std::ranges::find(allYongYouShengTongMap | std::views::reverse, stId, &QLShengTongData::ShengTongId);
  if (last != allYongYouShengTongMap.rend()) {
    if (count <= 0) {
      // The base of a reverse iterator lies one place after its element. For a book found at index
      // 1, `last.base()` points to index 2, and stepping on once gives index 1, the one to erase.
      allYongYouShengTongMap.erase(std::next(last).base());
    } else {
      (*last)->Count = count;
    }
  }
  // Raised even if the book was not in the list.
  OnShengTongDataChange.Raise();
}

void QLShengTongManager::SetMainId(int id) {
  CurentSetMainId = id;
  // Both lists are emptied before any early return, so a character that cannot be edited does not
  // show the skills of the one before.
  moRenSkillMap.clear();
  addSkillMap.clear();
  if (id == PlayerId) {
    // The player has no default skills here; the record's list stands in until the reply replaces
    // it.
    addSkillMap = QLUserPerManager::Instance().GetSkillMap();
  } else {
    const auto partner = QLHuoBanManager::Instance().GetHuoBanData(id);
    if (!partner) return;
    auto defaults = DefaultSkillsOf(*partner, id);
    if (!defaults) return;
    moRenSkillMap = std::move(*defaults);
  }
  SendUserFields(op::Partners, partners::AskAddedSkills, id);
}

void QLShengTongManager::SetAddSkillMapNowAction(std::vector<int> temp) {
  SetAddSkillList(std::move(temp));
  OnHuoBanShengTongChange.Raise();
}

std::vector<int> QLShengTongManager::GetAllItemSkillMap() const {
  std::vector<int> all = moRenSkillMap;
  all.insert(all.end(), addSkillMap.begin(), addSkillMap.end());
  // A skill that is both default and learnt must appear once, or `IsHaveMoreTwoZhuDongSkill` would
  // count it twice.
  return Distinct(all);
}

bool QLShengTongManager::IsMoRenSkill(int skillId) const { return Contains(moRenSkillMap, skillId); }

bool QLShengTongManager::IsBaoHanAddSkill(int skillId) const { return Contains(addSkillMap, skillId); }

bool QLShengTongManager::IsHaveMoreTwoZhuDongSkill(int idSkill) const {
  auto& skills = QLSkillDataManager::Instance();
  const QLSkillData* row = skills.FindRow(idSkill);
  if (!row) return true;
  if (row->SkillType == skillType::Passive || row->SkillType == skillType::BasicAttack) return false;
  if (row->SkillType != skillType::Active) return true;
  const auto loadout = GetAllItemSkillMap();
  if (loadout.empty()) return false;
  const auto actives = std::ranges::count_if(loadout, [&](int id) {
    const QLSkillData* held = skills.FindRow(id);
    return held && held->SkillType == skillType::Active;
  });
  // The 1 is the skill that wants to join. With one active skill held, 1 + 1 is within the limit
  // of 2; with two held, 3 exceeds it and the answer is true. Held skills without a row do not
  // count.
  return 1 + actives > MostActiveSkills;
}

int QLShengTongManager::GetCurIdPingZhiLv() const {
  // Reads the table's row, not the owned record, and looks the player up in the same table.
  const QLHuoBanData* row = QLHuoBanDataManager::Instance().FindRow(CurentSetMainId);
  return row ? row->PingZhiLv : 0;
}

int QLShengTongManager::GetShengTongIdBySkillId(int skillId) const {
  for (const QLShengTongData& row : QLShengTongDataManager::Instance().Rows()) {
    // If several books teach the skill, the first row wins.
    if (row.SkillId == skillId) return row.ShengTongId;
  }
  return 0;
}

void QLShengTongManager::ChangeShengTongDataForServer(std::string str) const {
  NetMsgCenter::Instance().SendMsg(op::DivinePowers, powers::SpendBook, std::move(str));
}

void QLShengTongManager::DisposeSaveData() {
  CurDragShengTongData = nullptr;
  CurPointEnterSkillItem = nullptr;
  CurUsedShengTongData = nullptr;
  // 0 is also `bookUse::OnLockedSlot`, so only `CurUsedShengTongData` tells whether a book is
  // waiting to be spent.
  CurUsedStateLv = 0;
  CurFuGaiShengTongId = 0;
}

}  // namespace qiluan
