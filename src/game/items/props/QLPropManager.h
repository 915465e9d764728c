#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Containers.h"
#include "base/Describe.h"
#include "base/Event.h"
#include "base/Singleton.h"

namespace qiluan {

/// A count too large for 32 bits, written "A,B".
struct NumberData {
  static constexpr int Yi = 100'000'000;  ///< 亿

  friend bool operator==(const NumberData&, const NumberData&) = default;

  int numberA = 0;  ///< How many `Yi`.
  int numberB = 0;  ///< The rest.
  DESCRIBE(NumberData, (), numberA, numberB)
};

/// How many the player holds of each item (Prop). Production adds to a count at once, and the server's next word
/// replaces it.
class QLPropManager : public Singleton<QLPropManager> {
 public:
  /// Forgets all counts and asks the server for them.
  void Init();
  std::string AllNeedGetPropId() const { return "2001;2002;2003;2004;2005;2011;2012;2013;2014"; }
  void SetAllPropMap(std::vector<int> list) { allPropIdList = std::move(list); }

  /// Stores the text unchecked; one that is no count reads as absent.
  void SetDicPropMap(int id, std::string countStr);
  /// Stores the server's text unchecked, as `SetDicPropMap` does, and keeps it as the server's count if it is one.
  void SetServerPropMap(int id, std::string countStr);
  /// Stores the server's text only if it is a count, and tells whether it is.
  bool StoreIfCount(int id, std::string_view text);
  /// A count from the server, and on top of it what the client has granted or spent since, so that a count that
  /// arrives between two reports shows nothing lost. Tells whether the text is a count.
  bool StoreServerCount(int id, std::string_view text);
  /// Shows the server's last count with what is unreported on top; nothing before the server's first count.
  void ShowWithUnreported(int id);
  int64_t Unreported(int id) const;
  /// Does nothing for an absent id.
  void SaveData(int id, NumberData data);
  /// Does nothing for an absent id, and tells the server nothing.
  void AddData(int id, int count);

  std::string GetCountStr(int id) const { return ValueOr(allPropMap, id); }
  std::optional<NumberData> GetPropCount(int id) const { return ToolsGetData(GetCountStr(id)); }
  /// The count as the player reads it; empty for an absent id.
  std::string GetData(int id) const { return ToolsGetNumberDataToStr(GetPropCount(id)); }
  /// A count of a `Yi` or more satisfies any request.
  bool IsHaveEnoughPropCount(int id, int count) const;
  bool IsHaveNeedZhuJiDan(int count) const;
  /// What the server holds of the item as far as the client knows: its last count; 0 before any.
  int64_t ServerCount(int id) const { return ValueOr(serverCounts_, id); }

  /// Reads "A,B" as it stands, without carrying B into A.
  std::optional<NumberData> ToolsGetData(std::string_view text) const;
  std::string ToolsGetMsg(std::optional<NumberData> data) const;
  /// "999999", "123万" or "2亿".
  std::string ToolsGetNumberDataToStr(std::optional<NumberData> data) const;
  std::string ToolsGetNumberDataToStr(int count) const;
  NumberData ToolsAddData(NumberData data, int count) const;
  /// Takes away the magnitude of `count`, down to zero at most.
  NumberData ToolsReduceData(NumberData data, int count) const;

  std::map<int, std::string> allPropMap;
  std::vector<int> allPropIdList;  ///< The ids that the server last announced.
  Event<int> OnPropChange;         ///< With the item's id.
  /// Each tells how much of an item the client has granted, or spent, and not yet reported, which a count from the
  /// server leaves out: the battlefield for its stones and cores, the furnaces for their pills and what they cost.
  std::vector<std::function<int64_t(int id)>> unreportedBy;

  DESCRIBE(QLPropManager, (), OnPropChange)

 private:
  std::map<int, int64_t> serverCounts_;
};

/// How many the player holds of each material, the items of the second kind.
class QLPropTwoManager : public Singleton<QLPropTwoManager> {
 public:
  void Init() const { UpAllData(); }
  /// Asks the server for the counts.
  void UpAllData() const;
  void ServerSetMap(OrderedMap<int, int> map);

  int GetPropTwoData(int id) const { return ValueOr(allPropMap, id); }
  bool IsHaveEnProp(int id, int count) const { return allPropMap.contains(id) && GetPropTwoData(id) >= count; }

  OrderedMap<int, int> allPropMap;
  Event<> OnUpAllData;

  DESCRIBE(QLPropTwoManager, (), OnUpAllData)
};

}  // namespace qiluan
