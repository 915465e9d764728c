#pragma once

#include <string>
#include <vector>

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "game/items/equipment/QLZhuangBeiUiManager.h"
#include "game/progression/powers/SkillSlots.h"
#include "game/progression/spiritpool/SpiritPoolMessages.h"

namespace qiluan {

/// The pages of the detail window whose skill cells report a pick: they show the skill's details.
class SkillDetailTab : public Component {
 public:
  /// Marks cell `index` and writes the details of skill `id`; a skill without a row leaves the text as it was.
  virtual void SetSelectShow(int index, int id) = 0;
  DESCRIBE(SkillDetailTab, (Component))
};

struct QLSkillData;

/// "神通名称: …", the quality and the description of a skill, as a detail page shows them.
std::string SkillDetailText(const QLSkillData& row);

/// A skill cell of a detail page, which reports its picks to the page that it belongs to.
class DetailSkillCell : public SkillSlot {
 public:
  /// As the slot's own, and the cell at position 0, once it shows a skill with a row, shows its details at once.
  void ShowImg(std::string pathImg, int id, int lv, int indexM);

  Handle<SkillDetailTab> tYHuoBanXQItem;  ///< Found among its parents at the first need, and kept.
  DESCRIBE(DetailSkillCell, (SkillSlot), tYHuoBanXQItem)

 protected:
  virtual Handle<SkillDetailTab> FindTab() const = 0;

 private:
  void OnClick() override;
  SkillDetailTab* Tab();
};

/// A cell of the divine-power page.
class QLHuoBanXQJNItem : public DetailSkillCell {
 public:
  DESCRIBE(QLHuoBanXQJNItem, (DetailSkillCell))

 private:
  Handle<SkillDetailTab> FindTab() const override;
};

/// A cell of the soul-seal page.
class QLHuoBanXQJNBItem : public DetailSkillCell {
 public:
  DESCRIBE(QLHuoBanXQJNBItem, (DetailSkillCell))

 private:
  Handle<SkillDetailTab> FindTab() const override;
};

/// The equipment page: the six slots of the character that the equipment manager shows.
class QLHuoBanXQItemB : public Component {
 public:
  void Init();
  /// Shows the slots: all empty unless the character's slot list has one entry for each.
  void SetSelectMap();
  void OnZhuangBeiClick();
  void Dispose();

  std::vector<Handle<UIZBMapSelectItem>> allMap;
  Handle<Button> btnOpenZhuang;
  DESCRIBE(QLHuoBanXQItemB, (Component), allMap, btnOpenZhuang)
};

/// The divine-power page: as many usable cells as the character's quality, filled with its skills, the rest locked.
class QLHuoBanXQItemC : public SkillDetailTab {
 public:
  void Init();
  void SetPointItem();
  void SetSelectShow(int index, int id) override;
  void OnbtnAddSkill();
  void Dispose();

  std::vector<Handle<QLHuoBanXQJNItem>> allItem;
  std::vector<Handle<Node>> allShowItem;  ///< A mark for each cell.
  Handle<Text> txNum;
  Handle<Button> btnAddSkill;
  DESCRIBE(QLHuoBanXQItemC, (SkillDetailTab), allItem, allShowItem, txNum, btnAddSkill)
};

/// The soul-seal page of an immortal partner: its seal level and the three default skills of each level.
class QLHuoBanXQItemD : public SkillDetailTab {
 public:
  void Init();
  void OnBtnAClick() { ShowLevel(0); }
  void OnBtnBClick() { ShowLevel(1); }
  void OnBtnCClick() { ShowLevel(2); }
  void OnBtnDClick() { ShowLevel(3); }
  void OnBtnEClick() { ShowLevel(4); }
  void SetShangBiaoMap(int index);
  /// The default skills of seal level `index` + 1.
  void SetImg(int index);
  void SetSelectShow(int index, int skillId) override;
  void SetXiaBiaoMap(int index);
  void OnbtnAddShengTong();
  void OnbtnHongYingAdd();
  void Dispose();

  std::vector<Handle<Node>> imgXiaBiaoMap;  ///< A mark for each cell.
  std::vector<Handle<Node>> shangBiaoMap;   ///< A mark for each level button.
  Handle<Button> btnA, btnB, btnC, btnD, btnE;
  Handle<Node> hunYin01;  ///< The seal's content.
  Handle<Node> hunYin02;  ///< Shown instead for a character that takes no seal.
  Handle<Text> txNum;
  Handle<Button> btnAddShengTong, btnHongYingAdd;
  Handle<Text> txHy;
  std::vector<Handle<QLHuoBanXQJNBItem>> allItem;
  DESCRIBE(QLHuoBanXQItemD, (SkillDetailTab), imgXiaBiaoMap, shangBiaoMap, btnA, btnB, btnC, btnD, btnE, hunYin01,
           hunYin02, txNum, btnAddShengTong, btnHongYingAdd, txHy, allItem)

 private:
  void ShowLevel(int index);
  void ShowSeal();
};

/// The breakthrough (TuPo) page: the two pills held, and buttons that spend one or ten of them on the character.
class QLHuoBanXQItemE : public Component {
 public:
  static constexpr int TenPills = 10;

  void Init();
  void OnFindYuanYingDan() { ShowPills(); }
  void OnbtnYuanYingDanClick() { BreakThrough(spirit_pool::UseNascentPill, 1); }
  void OnbtnQingXuanDanClick() { BreakThrough(spirit_pool::UseClearPill, 1); }
  void OnbtnYuanYing2Click() { BreakThrough(spirit_pool::UseNascentPill, TenPills); }
  void OnbtnQingXuanDan2Click() { BreakThrough(spirit_pool::UseClearPill, TenPills); }
  void OnbtnChaKanClick() {}
  void Dispose();

  Handle<Button> btnYuanYingDan, btnQingXuanDan, btnChaKan;
  Handle<Text> txYuanYin, txQingYaun;
  Handle<Button> btnYuanYing2, btnQingXuanDan2;
  DESCRIBE(QLHuoBanXQItemE, (Component), btnYuanYingDan, btnQingXuanDan, btnChaKan, txYuanYin, txQingYaun, btnYuanYing2,
           btnQingXuanDan2)

 private:
  void ShowPills();
  /// Asks `times` times in a row, unless the character stands at the peak; the server decides the rest.
  void BreakThrough(int subCode, int times);
};

}  // namespace qiluan
