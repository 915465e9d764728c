#pragma once

#include <string>

#include "FrameWork/data/ExcelBase.h"

namespace qiluan {

/// What the client remembers between runs: the account, the volumes and the chosen server.
struct UserSettingData : ExcelBase {
  static void Annotate(Type& type) { type.StoreAsXmlAttributes(); }

  std::string Account;
  std::string Password;
  float AuBeiJingValue = 1;  ///< Music.
  float AuAnNiuValue = 1;    ///< Buttons.
  float AuEffctValue = 1;
  std::string ServerStr;  ///< "address;port". "0;0", "0" and the empty text are none.
  DESCRIBE(UserSettingData, (), Account, Password, AuBeiJingValue, AuAnNiuValue, AuEffctValue, ServerStr)
};

/// The player's privacy (YinSi) consent. Only the script gives the parts a meaning.
struct UserSetInYingSiData : ExcelBase {
  static void Annotate(Type& type) { type.StoreAsXmlAttributes(); }

  std::string PartA;
  std::string PartB;
  std::string PartC;
  std::string PartD;
  std::string PartE;
  DESCRIBE(UserSetInYingSiData, (), PartA, PartB, PartC, PartD, PartE)
};

}  // namespace qiluan
