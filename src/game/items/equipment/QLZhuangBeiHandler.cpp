/*
 * Parses the equipment replies of the server and passes the results to QLZhuangBeiManager, which
 * stores them and raises the events. OnReceive picks the method by subcode. Full lists replace
 * what is stored, while the two change notices update one entry and then ask for the owned counts
 * again.
 */
#include "game/items/equipment/QLZhuangBeiHandler.h"

#include "base/EntryList.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/items/ItemMessages.h"
#include "game/items/equipment/QLZhuangBeiManager.h"

namespace qiluan {
namespace {

QLZhuangBeiManager& Equipment() { return QLZhuangBeiManager::Instance(); }

}  // namespace

// A subcode without a case is ignored.
void QLZhuangBeiHandler::OnReceive(int subCode, const Value& value) {
  switch (subCode) {
    case equipment::Owned:
      return R2CGetAllYongYouZBMap(TextOf(value));
    case equipment::AllWorn:
      return R2CGetAllUserForZBMap(TextOf(value));
    case equipment::Worn:
      return R2CGetOneZB(TextOf(value));
    case equipment::OwnedChanged:
      return R2COnOneZBIsChangedEndForZB(TextOf(value));
    case equipment::WornChanged:
      return R2COnOneZBIsChangedEndForUser(TextOf(value));
    case equipment::TookOffAll:
      return R2CClearThisZB();
  }
}

// The "0" that stands for an empty list is an entry without two fields, and so is skipped like any other.

void QLZhuangBeiHandler::R2CGetAllYongYouZBMap(std::string_view text) {
  // For example, "13001,2;13012,1" stores two of piece 13001 and one of 13012.
  Equipment().ServerSetYongYouMap(ParseIntPairs(text, ';'));
}

void QLZhuangBeiHandler::R2CGetAllUserForZBMap(std::string_view text) {
  const EntryList list{.misshapen = BadEntry::Skip, .repeated = RepeatedKey::KeepFirst};
  const auto worn = ReadEntryMap(text, list, [](EntryFields fields) {
    return std::optional(std::pair(ParseInt(fields[0]), std::string(fields[1])));
  });
  // The manager keeps a std::map, so the entries are copied over and end up in order of character
  // id.
  Equipment().ServerSetWanJiaZBMap({worn->begin(), worn->end()});
}

void QLZhuangBeiHandler::R2CGetOneZB(std::string_view text) {
  const auto fields = TrySplit<2>(text, ',');
  // Text without two fields gives an empty list, which still replaces the stored slots and raises
  // the event.
  Equipment().ServerSetOneZBMap(fields ? ParseSlots(fields->back()) : std::vector<int>());
}

void QLZhuangBeiHandler::R2COnOneZBIsChangedEndForZB(std::string_view text) {
  if (const auto fields = TrySplit<2>(text, ',')) {
    const auto [piece, count] = ParseInts(*fields);
    Equipment().ServerUpdateZBCount(piece, count);
  }
  // Asked for even when the text could not be split, so the full list then replaces whatever the
  // single update left.
  Equipment().SetGetAllYongYouZBMap();
}

void QLZhuangBeiHandler::R2COnOneZBIsChangedEndForUser(std::string_view text) {
  if (const auto fields = TrySplit<2>(text, ',')) {
    Equipment().ServerUpdateWanJiaZB(ParseInt(fields->front()), fields->back());
  }
  Equipment().SetGetAllYongYouZBMap();
}

void QLZhuangBeiHandler::R2CClearThisZB() { Equipment().OnClearAllZBReturn(); }

}  // namespace qiluan
