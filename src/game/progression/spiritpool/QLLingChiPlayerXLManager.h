#pragma once

#include "base/Event.h"
#include "base/Singleton.h"
#include "engine/scene/Node.h"

namespace qiluan {

/// The player's own cultivation (XL) in the spirit pool, which needs no seat, and the player's figure there.
class QLLingChiPlayerXLManager : public Singleton<QLLingChiPlayerXLManager> {
 public:
  void Init(Handle<Component> host);
  /// Starts a routine that gives the player the realm's gain, every period.
  void CreateXiuWei();
  /// Sends what has been gained since the last batch.
  void ReportPendingGain();

  /// Shows the figure, in place of the one shown before.
  void LoadPlyerXiuLian(Handle<Node> parent, Vector3 position);
  /// Gives the figure back.
  void Dispose();

  bool isCreate = false;  ///< Without it, periods pass to no effect.
  float intVer = 10;      ///< Seconds a period.
  int myCatche = 0;       ///< The unreported gain.
  int beiLv = 1;          ///< Multiplies the gain.
  Handle<Node> loadUi;    ///< The figure.

  Event<int> OnPlayerXiuWeiAdd;     ///< With the gain, before it is added; it isn't added without a listener.
  Event<> OnZhuJiDanBuZuForPlayer;  ///< The pills don't cover the gain.

  DESCRIBE(QLLingChiPlayerXLManager, (), OnPlayerXiuWeiAdd, OnZhuJiDanBuZuForPlayer)

 private:
  Routine CreateXW();
  void Cultivate();

  Handle<Component> host_;
};

}  // namespace qiluan
