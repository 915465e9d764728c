#pragma once

#include <string>
#include <utility>

#include "FrameWork/ui/CellList.h"
#include "game/characters/partners/QLHuoBanManager.h"

namespace qiluan {

/// A cell list of partners. `List::Listed()` gives those it shows, and `List::Owned()` those it counts as owned.
template <class List>
class PartnerList : public CellList<List, QLHuoBanData> {
 public:
  using Base = CellList<List, QLHuoBanData>;
  using Base::Base;

  static CellFace FaceOf(const QLHuoBanData& partner) {
    return {partner.Id, partner.PingZhiLv, partner.imgPath, partner.Name};
  }

  /// Starts with the current line-up placed.
  void Init(Handle<Node> recyTF) {
    this->recycleTF = std::move(recyTF);
    this->tempAddSZList = QLHuoBanManager::Instance().huoBanMoLingMap;
  }

  void LoadAllMap(Handle<Node> uiTf) { this->Fill(uiTf, RecordsOf(List::Listed())); }
  void LoadOneType(Handle<Node> uiTf, int lv) { this->Fill(uiTf, RecordsOf(List::Listed()), lv); }

  /// The five best owned partners.
  Base::Records GetListFiveTop() { return this->BestFive(RecordsOf(List::Owned())); }

 protected:
  static Base::Records RecordsOf(const PartnerMap& partners) {
    typename Base::Records records;
    for (const auto& [id, partner] : partners) records.push_back(partner);
    return records;
  }
};

}  // namespace qiluan
