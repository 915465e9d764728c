#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Object.h"
#include "base/Singleton.h"
#include "game/progression/powers/QLShengTongData.h"

namespace qiluan {

class UIQLShowSkillMapItem;

/// The divine-power books (ShengTong) held, the skill loadout of the character being edited, and the book being
/// dropped on it. A character's loadout is its default (MoRen) skills, which its record gives, and the skills it has
/// learnt from books. The player's learnt list is the player's whole skill list, which only the server's replies
/// change.
class QLShengTongManager : public Singleton<QLShengTongManager> {
 public:
  using Books = std::vector<Ref<QLShengTongData>>;

  /// Asks for the books held.
  void Init() const { GetAllYongYouShengTongData(); }
  void GetAllYongYouShengTongData() const;

  const Books& GetAllSTMap() const { return allYongYouShengTongMap; }
  /// 0 for a book not held.
  int GetShengTongYongYouCountById(int shengTongId) const;
  void ServerSetYongYouMap(Books map) { allYongYouShengTongMap = std::move(map); }
  /// The new count of a book held: at 0 or below it leaves the list.
  void ServerReduceShengTong(int stId, int count);
  void ServerSetAllShengTongData() const { OnYongYouShengTongAllDataChange.Raise(); }

  /// Edits that character: takes its default skills and asks the server for its learnt ones. Nothing is asked for a
  /// partner not owned, nor for an immortal one whose skills for its seal level are misshapen.
  void SetMainId(int id);
  void SetAddSkillList(std::vector<int> map) { addSkillMap = std::move(map); }
  void SetMoRenList(std::vector<int> map) { moRenSkillMap = std::move(map); }
  void SetAddSkillMapNowAction(std::vector<int> temp);

  /// The default skills, then the learnt ones, each once.
  std::vector<int> GetAllItemSkillMap() const;
  bool IsMoRenSkill(int skillId) const;
  bool IsBaoHanAddSkill(int skillId) const;
  /// Whether the skill may not join the loadout: an active one would be the third, or its row is missing or of no
  /// known kind.
  bool IsHaveMoreTwoZhuDongSkill(int idSkill) const;
  /// The quality of the edited character, which is how many skill slots it has; 0 without a row.
  int GetCurIdPingZhiLv() const;
  /// The book that teaches the skill; 0 for none.
  int GetShengTongIdBySkillId(int skillId) const;
  /// Asks the server to spend the dropped book: "uid;character;use;book;replaced book".
  void ChangeShengTongDataForServer(std::string str) const;
  /// Forgets the drag, the drop and the book to spend.
  void DisposeSaveData();

  Books allYongYouShengTongMap;  ///< The books held, in the server's order until the list sorts them.
  std::vector<int> moRenSkillMap;
  std::vector<int> addSkillMap;
  int CurentSetMainId = 0;  ///< The character being edited; `PlayerId` for the player.
  Ref<QLShengTongData> CurDragShengTongData;
  Handle<UIQLShowSkillMapItem> CurPointEnterSkillItem;  ///< The slot under the pointer, where a book would drop.
  Ref<QLShengTongData> CurUsedShengTongData;            ///< The book that the player is asked to spend.
  int CurUsedStateLv = 0;                               ///< How it would be spent: a `bookUse`.
  int CurFuGaiShengTongId = 0;                          ///< The book of the skill it would replace.
  Event<> OnJiNengShuXiaoHao;                           ///< A drop asks to spend `CurUsedShengTongData`.
  Event<> OnShengTongDataChange;                        ///< One count changed.
  Event<> OnHuoBanShengTongChange;                      ///< The learnt skills of the edited character changed.
  Event<> OnYongYouShengTongAllDataChange;              ///< The books held were replaced.
  DESCRIBE(QLShengTongManager, (), allYongYouShengTongMap, moRenSkillMap, addSkillMap, CurentSetMainId,
           CurDragShengTongData, CurPointEnterSkillItem, CurUsedShengTongData, CurUsedStateLv, CurFuGaiShengTongId,
           OnJiNengShuXiaoHao, OnShengTongDataChange, OnHuoBanShengTongChange, OnYongYouShengTongAllDataChange)
};

}  // namespace qiluan
