#pragma once

#include <string>

#include "base/NamedConstants.h"
#include "base/Singleton.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// How many realms there are, and how many sub-levels each has.
NAMED_CONSTANTS(realms, (Count, 81), (SubLevels, 10))

inline constexpr int RealmCount = realms::Count;
inline constexpr int SubLevelCount = realms::SubLevels;

// clang-format off
/// The realms; each one's value is its level.
enum class QLXiuLianType {
  lianQi = 1, lianSheng, lianGu, lianMai, lianXin, biGu,
  yingQi, juQi, ningQi, huaQi, zhuQi, zhengQi,
  juYuan, ningYuan, zhuYuan, zhuJi, xianTian, houTian,
  lianLing, lingDong, lingXu, zhuLing, juDan, ningDan,
  zhuDan, jieDan, jingDan, juYing, ningYing, zhuYing,
  jieYing, yuanYing, yingBian, juSheng, huaSheng, ningSheng,
  yuanSheng, shengBian, lianXu, dongXu, huaXu, shengTong,
  mingSheng, siLing, shengJi, jiMie, guiXu, feiSheng,
  renXian, diXian, tianXian, zhenXian, xuanXian, taiYiRenXian,
  taiYiTianXian, taiYiXuanXian, taiYiJingXian, daLuoRenXian, daLuoTianXian, daLuoXuanXian,
  daLuoJingXian, jiuTianXianJun, jiuTianXianWang, jiuTianXianZong, jiuTianRenHuang, jiuTianXianHuang,
  jiuTianXianDi, hunDunXianJun, hunDunXianWang, hunDunXianZong, hunDunRenHuang, hunDunXianHuang,
  hunDunXianDi, daoYuXianJun, daoYuXianWang, daoYuXianZong, daoYuRenHuang, daoYuXianHuang,
  daoYuXianDi, daDaoGuiXu, yongShengXianDi,
};
// clang-format on

/// The bare names of the realms.
class QLXiuLianConfigManager : public Singleton<QLXiuLianConfigManager> {
 public:
  /// Empty for a level that is no realm.
  std::string GetJingJieStr(int lv) const;
  std::string GetJingJieStr(QLXiuLianType type) const { return GetJingJieStr(static_cast<int>(type)); }
};

/// The names of realms (JingJie) and sub-levels (JieCeng) as the player reads them.
class QLJingJieManager : public Singleton<QLJingJieManager> {
 public:
  std::string GetJingJieName(int lv) const;
  std::string GetJieCengName(int minLv) const;
  /// Both together: "筑基境.三阶".
  std::string GetTitle(int lv, int minLv) const;
  /// All realms in order, each in the colour of its band.
  std::string GetAllJingJingName() const;
};

// The server decides breakthroughs (TuoPo), so these have no behaviour. A template or a script may still name them.
class QLTuoPoUIManager : public Singleton<QLTuoPoUIManager> {};
struct QLTuoPoManager : Component {
  DESCRIBE(QLTuoPoManager, (Component))
};
struct LingShiProp : Component {
  DESCRIBE(LingShiProp, (Component))
};

}  // namespace qiluan
