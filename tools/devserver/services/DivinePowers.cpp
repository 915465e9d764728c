/*
 * Lets characters learn skills from books and lets the player gain books by copying partners'
 * skills. Both paths meet in the player's Learning record, which holds the book counts and what
 * each character learnt: a replication adds a book there, and spending one turns it into a learnt
 * skill. A skill counts as had when it is a default or a learnt one. A bad spending request
 * throws, while a replication that cannot go on is answered with a code.
 */
#include "base/Containers.h"
#include "devserver/Learning.h"
#include "devserver/Party.h"
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "game/characters/Attributes.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/partners/QLHuoBanData.h"
#include "game/combat/skills/QLSkillData.h"
#include "game/progression/powers/PowerMessages.h"
#include "game/progression/powers/QLShengTongData.h"
#include "game/progression/replication/QLSkillChanChuManager.h"

namespace qiluan::devserver {
namespace {

int SkillType(Request& request, int skill) {
  return request.world.tables.Row<QLSkillDataConfig>(&QLSkillData::SkillId, skill).SkillType;
}

/// The book of that id, which must be one.
const QLShengTongData& BookRow(Request& request, int book) {
  return request.world.tables.Row<QLShengTongDataConfig>(&QLShengTongData::ShengTongId, book);
}

/// "uid;character;use;book;replaced book": learns the book's skill into a free slot, or in place of a skill learnt
/// from the replaced book, which is lost. The book is spent.
void SpendBook(Request& request) {
  // All four fields are read for either use, but the replaced book matters only when replacing.
  const auto [character, use, book, replaced] = request.Ints<4>();
  Learning& learning = request.User().Record<Learning>();
  request.User().Record<Party>().Owned(character);
  const int quality = request.world.tables.Row<QLHuoBanDataConfig>(&QLHuoBanData::Id, character).PingZhiLv;
  if (quality < LearningQuality) throw Error("a character of quality {} learns from no book", quality);
  const auto held = std::ranges::find(learning.books, book, &Holding::id);
  // An entry may stand at count 0 after its last book was spent, so finding it is not enough.
  if (held == learning.books.end() || held->count < 1) throw Error("the book {} is not held", book);
  const int skill = BookRow(request, book).SkillId;

  const std::vector<int> defaults = DefaultSkillsOf(request, character);
  std::vector<int>& learnt = learning.LearntBy(character);
  if (Contains(defaults, skill) || Contains(learnt, skill)) throw Error("the skill {} is had already", skill);
  if (use == bookUse::Learn) {
    // The quality doubles as the number of slots, defaults included: at quality 5, four skills
    // leave room for one more and five leave none.
    if (std::ssize(Loadout(defaults, learnt)) >= quality) throw Error("no slot is free");
    learnt.push_back(skill);
  } else if (use == bookUse::Replace) {
    // 0 names no book, so it is kept from the table lookup and refused below.
    const int lost = replaced == 0 ? 0 : BookRow(request, replaced).SkillId;
    const auto place = std::ranges::find(learnt, lost);
    // A default skill cannot be replaced, even if it also stands among the learnt ones.
    if (lost == 0 || place == learnt.end() || Contains(defaults, lost)) {
      throw Error("the skill of book {} is no learnt one to replace", replaced);
    }
    *place = skill;
  } else {
    throw Error("a book is not spent by {}", use);
  }
  const auto actives = std::ranges::count_if(Loadout(defaults, learnt),
                                             [&](int id) { return SkillType(request, id) == skillType::Active; });
  if (actives > MostActiveSkills) throw Error("the skill {} would be a third active one", skill);

  // The entry stays in the list at 0, where a later replication finds it and counts it up again.
  --held->count;
  request.Reply(powers::LearntSkills, JoinFields(character, SkillsText(request, character)));
  request.Reply(powers::BookCount, fmt::format("{},{}", book, held->count));
}

/// "uid;partner;skill": copies one of an owned partner's skills into the book that teaches it, for the materials of the
/// skill's quality, which are spent whether or not it succeeds.
void Replicate(Request& request) {
  const auto [partner, skill] = request.Ints<2>();
  // The value explains the code: the partner, skill or material at fault, 0 after a failed roll,
  // or the id of the book made.
  const auto answer = [&](int code, int value) { request.Reply(powers::Replicated, JoinFields(code, value)); };
  Player& player = request.User();
  if (partner == PlayerId || !player.Record<Party>().Owns(partner)) {
    return answer(replication::BadPartner, partner);
  }
  // The rows are searched here instead of fetched through Row, so that an unknown skill can be
  // answered with a code of its own.
  const auto& skills = request.world.tables.Get<QLSkillDataConfig>().DataMap;
  const auto row = std::ranges::find(skills, skill, &QLSkillData::SkillId);
  if (row == skills.end()) return answer(replication::UnknownSkill, skill);
  const auto& books = request.world.tables.Get<QLShengTongDataConfig>().DataMap;
  // Searched by the skill taught, not by the book's id. A skill that no book teaches gets the same
  // answer as one the partner lacks.
  const auto book = std::ranges::find(books, skill, &QLShengTongData::SkillId);
  if (book == books.end() ||
      !Contains(Loadout(DefaultSkillsOf(request, partner), player.Record<Learning>().LearntBy(partner)), skill)) {
    return answer(replication::BadSkill, skill);
  }
  const auto materials = QLSkillChanChuManager::Instance().CheckStr(row->PingZhiLv);
  auto& inventory = player.Record<Inventory>();
  // Every material is checked before the first is taken: holding 5 and 1 against a need of 5 and 2
  // names the second and costs nothing.
  for (const auto& [id, count] : materials) {
    if (inventory.Count(id) < count) return answer(replication::MissingItem, id);
  }
  for (const auto& [id, count] : materials) GrantItem(player, id, -count);
  // Qualities count from 1 and the chances from index 0. The roll runs from 0 to 99, so a chance
  // of 30 succeeds on 0 to 29.
  if (request.world.random.Range(0, 100) >= ReplicationChances.at(row->PingZhiLv - 1)) {
    return answer(replication::Failed, 0);
  }
  auto& held = player.Record<Learning>().books;
  const auto entry = std::ranges::find(held, book->ShengTongId, &Holding::id);
  (entry != held.end() ? *entry : held.emplace_back(book->ShengTongId, 0)).count += 1;
  answer(replication::Made, book->ShengTongId);
}

void ServeDivinePowers(Request& request) {
  switch (request.subCode) {
    case powers::AskBooks:
      return request.Reply(HeldText(request.User().Record<Learning>().books));
    case powers::SpendBook:
      return SpendBook(request);
    case powers::Replicate:
      return Replicate(request);
  }
}

/// "uid;character": what the character learnt.
void ServeLearntSkills(Request& request) {
  const auto [character] = request.Ints<1>();
  request.User().Record<Party>().Owned(character);
  request.Reply(JoinFields(character, SkillsText(request, character)));
}

const ServiceRegistration registration(op::DivinePowers, ServeDivinePowers, {powers::AskBooks, powers::Replicate});
// The same sub-code stands at both ends, as the handler does not look at the sub-code itself.
const ServiceRegistration learnt(op::Partners, ServeLearntSkills, {partners::AskAddedSkills, partners::AskAddedSkills});

}  // namespace
}  // namespace qiluan::devserver
