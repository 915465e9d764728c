#pragma once

#include <string>

#include "base/Describe.h"

namespace qiluan {

/// One entry of a reward (JiangLi): an item, a piece of equipment, a skill book or a partner.
struct QLJiangLiData {
  int Id = 0;
  std::string Name;
  int Count = 0;
  bool IsShowCount = false;
  int PingZhiLv = 0;
  bool IsShowBg = false;     ///< Has its quality's frame.
  bool IsJiNengShu = false;  ///< Is a skill book, labelled with `JiNengShuName`.
  std::string JiNengShuName;
  std::string ImgPath;
  std::string Dis;
  DESCRIBE(QLJiangLiData, (), Id, Name, Count, IsShowCount, PingZhiLv, IsShowBg, IsJiNengShu, JiNengShuName, ImgPath,
           Dis)
};

}  // namespace qiluan
