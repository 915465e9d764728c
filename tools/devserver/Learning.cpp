/*
 * Gives a new player its books and turns learnt skills into the texts that the client is told. A
 * player's own text joins the default and learnt skills, while a partner's holds what it learnt.
 * Both start from the user's record, so a request must name the connection's user or they throw.
 */
#include "devserver/Learning.h"

#include "base/Containers.h"
#include "devserver/Request.h"
#include "devserver/SealLevels.h"
#include "game/characters/Attributes.h"
#include "game/characters/partners/QLHuoBanData.h"

namespace qiluan::devserver {

// A book of each quality but the best, and one that the player, 知微 and 青鸾 can each learn at once.
void Learning::StartNew(World&) { books = {{12003, 2}, {12007, 1}, {12012, 2}, {12022, 1}, {12033, 1}}; }

// A shared empty list stands for a character without an entry, so a reference can be returned and
// nothing is added.
const std::vector<int>& Learning::LearntBy(int character) const {
  static const std::vector<int> none;
  const auto entry = std::ranges::find(learnt, character, &Learnt::character);
  return entry != learnt.end() ? entry->skills : none;
}

// Adds an empty entry for a character without one. The reference holds until `learnt` grows again.
std::vector<int>& Learning::LearntBy(int character) {
  const auto entry = std::ranges::find(learnt, character, &Learnt::character);
  return (entry != learnt.end() ? *entry : learnt.emplace_back(character)).skills;
}

std::vector<int> DefaultSkillsOf(Request& request, int character) {
  return DefaultSkills(request.world.tables.Row<QLHuoBanDataConfig>(&QLHuoBanData::Id, character),
                       SealLevelOf(request.User(), character));
}

std::string LearntText(Request& request, int character) {
  const auto& skills = request.User().Record<Learning>().LearntBy(character);
  return skills.empty() ? "0" : Join(skills, "/");
}

// Defaults 5, 7 and learnt 7, 9 give 5, 7, 9.
std::vector<int> Loadout(std::vector<int> defaults, const std::vector<int>& learnt) {
  defaults.insert(defaults.end(), learnt.begin(), learnt.end());
  return Distinct(defaults);
}

std::string PlayerSkillsText(Request& request) {
  return Join(Loadout(DefaultSkillsOf(request, PlayerId), request.User().Record<Learning>().LearntBy(PlayerId)), "/");
}

std::string SkillsText(Request& request, int character) {
  return character == PlayerId ? PlayerSkillsText(request) : LearntText(request, character);
}

}  // namespace qiluan::devserver
