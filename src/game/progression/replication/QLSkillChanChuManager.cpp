/*
 * Keeps the skill chosen for replication, reads its materials out of a packed string and times the
 * searches. `SetSkillId` stores the skill before it raises `OnSelectShow`, so a handler that calls
 * `GetHeChengMap` gets the new skill's cost. `Init` must supply a component before `StarJiShi` can
 * start a timer.
 */
#include "game/progression/replication/QLSkillChanChuManager.h"

#include "base/EntryList.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "game/combat/skills/QLSkillDataManager.h"

namespace qiluan {
namespace {

constexpr int LowestQuality = 1;
constexpr int HighestQuality = 5;
constexpr int ShortestSearch = 3;
constexpr int LongestSearch = 9;

}  // namespace

void QLSkillChanChuManager::Init(Handle<Component> host) { mono = std::move(host); }

void QLSkillChanChuManager::SetSkillId(const std::string& str) {
  const auto fields = TrySplit<2>(str, ';');
  // A malformed string changes nothing: the former skill stays chosen and no event is raised.
  if (!fields) return LogError("SetSkillId is error");
  const int skillId = ParseInt((*fields)[0]);
  const int index = ParseInt((*fields)[1]);
  curSkillId = skillId;
  OnSelectShow.Raise(index);
}

QLSkillChanChuManager::Materials QLSkillChanChuManager::CheckStr(int lv) const {
  if (lv < LowestQuality || lv > HighestQuality) {
    LogError("lv is error");
    return {};
  }
  // Quality 2 takes group 1, "2029,600;2024,600", which reads as 600 each of items 2029 and 2024.
  const std::string_view group = Split(strHeCheng, '/')[lv - 1];
  const EntryList list{.misshapen = BadEntry::Skip, .repeated = RepeatedKey::KeepFirst};
  return ReadEntryMap(group, list, IntPair).value_or(Materials{});
}

QLSkillChanChuManager::Materials QLSkillChanChuManager::GetHeChengMap() const {
  const auto skill = QLSkillDataManager::Instance().GetConfig(curSkillId);
  return skill ? CheckStr(skill->PingZhiLv) : Materials{};
}

void QLSkillChanChuManager::StarJiShi() {
  if (!mono) return LogError("QLSkillChanChuManager has no host");
  mono->StartRoutine(JiShi());
}

Routine QLSkillChanChuManager::JiShi() {
  timeC = 1;
  // The upper bound is excluded, so the 1 added lets 9 be drawn.
  co_await Seconds(RandomRange(ShortestSearch, LongestSearch + 1));
  timeC = 0;
  OnRandomFinished.Raise();
}

void QLSkillChanChuManager::ServerSetSuosouYes() { OnSuoSuoYes.Raise(); }

}  // namespace qiluan
