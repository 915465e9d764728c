/*
 * Chooses the title and the text of the help popup by a numeric id and keeps them in `btStr` and
 * `strDis`. `OpenPanel` fills both through `SetStr` and only then opens the window, so they are
 * ready when its controller starts.
 */
#include "FrameWork/ui/QLNeiRongManager.h"

#include "FrameWork/ui/ColorTools.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Strings.h"

namespace qiluan {
namespace {

// Builds the first point of a help text, number and blank line included, so the text that follows
// starts at "2:".
std::string LeadInGreen(std::string_view text) {
  return "1:" + ColorTools::GetColorMsg(text, ColorType::LvSe) + "\n\n";
}

/// Each name of the comma-separated list kept whole when the popup wraps it.
std::string Unbroken(std::string_view list) {
  std::vector<std::string> names;
  for (std::string_view name : Split(list, ',')) names.push_back(fmt::format("<nobr>{}</nobr>", name));
  return Join(names, ",");
}

}  // namespace

void QLNeiRongManager::OpenPanel(int nrId, std::string biaoTiStr) {
  SetStr(nrId, std::move(biaoTiStr));
  UIManagerTools::Instance().OpenUIQLNeiRongPanel();
}

void QLNeiRongManager::SetStr(int nrId, std::string btStrM) {
  // Runs before the id is looked at, so an unknown id still changes the title. An empty title
  // becomes "详情".
  btStr = btStrM.empty() ? "详情" : std::move(btStrM);
  switch (nrId) {
    case SecretRealmHelp:
      strDis = LeadInGreen("离开秘境界面后后台依旧会增加灵石和灵核...") +
               "2:当前的秘境层数会影响怪物的掉落灵石和灵核的数量\n\n"
               "3:点击角色的头像框可以打开玩家的属性界面\n\n"
               "4:灵石和灵核是炼制角色升级的必需品元婴丹的基础材料\n\n"
               "5:元婴丹的炼制和玩家主角的境界有关,境界越高炼制的速度越高\n\n"
               "6:增强角色实力的方法是:锻造添加法宝,修炼学习其他角色技能,突破境界";
      break;
    case TreasureTreeHelp:
      strDis =
          "1:玩家祭拜金灵树会获取金灵石...\n\n"
          "2:收益倍率=默认倍率+爱电等级收益(每一等级附加+4%)比如:爱电9级的时候就会+36%...\n\n"
          "3:敲击木鱼会获取功德,功德可以兑换金灵石...";
      break;
    case AuctionHelp:
      strDis =
          "1:物资的交易渠道...\n\n"
          "2:交易货币是太古卷轴...\n\n"
          "4:交易的时候请看清楚对面的个数和交易的价格,一旦出价如果最后出价者是你将会强制执行交易...\n\n"
          "3:交易有3%的税费...";
      break;
    case RealmsHelp:
      // The names are fetched anew at each call. `allRealmNames` has to be set by then, as calling
      // an empty `std::function` throws.
      strDis = "境界分类:" + Unbroken(allRealmNames()) + "...";
      break;
    case AlchemyHelp:
      strDis = LeadInGreen("离开炼丹界面后依旧会后台增加丹药...") +
               "2:筑基丹是修炼时服用的,主要用来修炼产出修为...\n\n"
               "3:元婴丹是直接可以提升角色修为的,但是它的炼制会比筑基丹昂贵 20%的材料...\n\n"
               "4:元婴丹使用是直接去角色的个人属性界面的突破按钮下使用...\n\n"
               "5:清元丹当前是离线收益所得,一个清元丹可以直接提升一个小境界,获取途径是仙旅的列队出征中挂机获取...\n\n"
               "6:炼丹速度也是和主角的境界挂钩...";
      break;
  }
}

}  // namespace qiluan
