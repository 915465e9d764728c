/*
 * Answers the client's question about its partners and stores the line-up that it chooses. Both
 * paths work on the player's Party record: the roster is built afresh from its characters for each
 * request, and a new line-up replaces the stored one once it has passed the checks.
 */
#include "base/Containers.h"
#include "devserver/Learning.h"
#include "devserver/Party.h"
#include "devserver/Request.h"
#include "devserver/Services.h"
#include "game/characters/CharacterMessages.h"
#include "game/characters/partners/QLHuoBanData.h"

namespace qiluan::devserver {
namespace {

/// The partners of one quality, each as `describe` writes it; "0" for none.
template <class Describe>
std::string ListPartners(Request& request, int quality, std::string_view separator, Describe describe) {
  std::vector<std::string> entries;
  for (const Character& partner : request.User().Record<Party>().characters) {
    const auto& row = request.world.tables.Row<QLHuoBanDataConfig>(&QLHuoBanData::Id, partner.id);
    if (row.PingZhiLv == quality) entries.push_back(describe(partner));
  }
  return entries.empty() ? "0" : Join(entries, separator);
}

Value Roster(Request& request) {
  const auto dto = MakeRef<QLAllHuoBanDataMapDto>();
  int quality = 0;
  // The lists must stay in order of quality, from 1 to 5, because ++quality runs in step with
  // them; moving one would file partners under the wrong quality.
  for (WireText* list :
       {&dto->pingYongMapStr, &dto->youXiuMapStr, &dto->jiPingMapStr, &dto->chuanShuoMapStr, &dto->xianPingMapStr}) {
    *list = ListPartners(request, ++quality, ";", [&](const Character& partner) {
      return fmt::format("{},{},{},{}", partner.id, partner.realm, partner.subLevel, LearntText(request, partner.id));
    });
  }
  return dto;
}

void ChangeLineUp(Request& request) {
  auto& party = request.User().Record<Party>();
  // Duplicates go before the size check, so "7;7;9" counts as two partners.
  const auto lineUp = Distinct(ParseIntList(request.AfterUserId(), ';'));
  if (std::ssize(lineUp) > LineUpSize || Contains(lineUp, PlayerId)) throw Error("that is no line-up");
  // The results are unused: the calls check ownership, and come before the assignment so that a
  // bad id leaves the old line-up in place.
  for (const int id : lineUp) party.Owned(id);
  party.lineUp = lineUp;
  request.Reply(Join(lineUp, ";"));
}

void ServePartners(Request& request) {
  switch (request.subCode) {
    case partners::AskRoster:
      return request.Reply(Roster(request));
    case partners::ChangeLineUp:
      return ChangeLineUp(request);
  }
}

// The learnt skills that follow are the divine powers', and the seals the soul seals'.
const ServiceRegistration registration(op::Partners, ServePartners, {partners::AskRoster, partners::ChangeSkills});

}  // namespace
}  // namespace qiluan::devserver
