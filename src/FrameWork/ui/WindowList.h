#pragma once

/// Every window of the game: its name, the layer that selects its template's folder, and the operations of
/// `UIManagerTools` that open and close it. The registry, those operations and their script bindings are all made
/// from this list.
#define FOR_EACH_WINDOW(WINDOW)                                                                           \
  WINDOW("UIHomePanel", 1, OpenHomePanel, CloseHomePanel)                                                 \
  WINDOW("UILoginPanel", 1, OpenLoginPanel, CloseLoginPanel)                                              \
  WINDOW("UIRegisterPanel", 1, OpenRegisterPanel, CloseRegisterPanel)                                     \
  WINDOW("UIAutiPanel", 1, OpenAutiPanel, CloseAutiPanel)                                                 \
  WINDOW("UIAnnoPanel", 1, OpenAnnoPanel, CloseAnnoPanel)                                                 \
  WINDOW("UIPlayerPanel", 3, OpenPlayerPanel, ClosePlayerPanel)                                           \
  WINDOW("UIBackpackPanel", 3, OpenBackpackPanel, CloseBakcpackPanel)                                     \
  WINDOW("UILoadingPanel", 3, OpenLoadingPanel, HideLoadingPanel)                                         \
  WINDOW("UIQLHomePanel", 4, OpenQLHomeUiPanel, CloseQLHomeUiPanel)                                       \
  WINDOW("UIQLUserPlayPanel", 4, OpenQLUserPlayPanel, CloseQLUserPlayPanel)                               \
  WINDOW("UIUserAttibutePanel", 113, OpenUserAttributePanel, CloseUserAttributePanel)                     \
  WINDOW("UIQLMapZhouPanel", 102, OpenQiluanMapPanel, CloseQiluanMapPanel)                                \
  WINDOW("UIQLWaitPanel", 4, OpenQLWaitPanel, CloseQLWaitPanel)                                           \
  WINDOW("UIQLLiLianPanel", 102, OpenQLLiLianPanel, CloseQLLiLianPanel)                                   \
  WINDOW("UIQLMLFightPanel", 107, OpenQLMoLingFightPanel, CloseQLMoLingFightPanel)                        \
  WINDOW("UILingShouPanel", 107, OpenUILingShouPanel, CloseUILingShouPanel)                               \
  WINDOW("UIQLLingChiXiuLianPanel", 105, OpenUIQLLingChiXiuLianPanel, CloseUIQLLingChiXiuLianPanel)       \
  WINDOW("UIQLLingChiSelectPanel", 105, OpenUIQLLingChiSelectPanel, CloseUIQLLingChiSelectPanel)          \
  WINDOW("UIQLLianDanMainPanel", 105, OpenUIQLLianDanMainPanel, CloseUIQLLianDanMainPanel)                \
  WINDOW("UIQLDanYaoSelectPanel", 105, OpenUIQLDanYaoSelectPanel, CloseUIQLDanYaoSelectPanel)             \
  WINDOW("UIQLBuYuMainPanel", 108, OpenUIQLBuYuMainPanel, CloseUIQLBuYuMainPanel)                         \
  WINDOW("UIQLWanFaPanel", 4, OpenUIQLWanFaPanel, CloseUIQLWanFaPanel)                                    \
  WINDOW("UIQLiJiDiTuPanel", 108, OpenUIQLiJiDiTuPanel, CloseUIQLiJiDiTuPanel)                            \
  WINDOW("UIQLBuYuSkillPanel", 108, OpenUIQLBuYuSkillPanel, CloseUIQLBuYuSkillPanel)                      \
  WINDOW("UIQLGongFaPanel", 106, OpenUIQLGongFaPanel, CloseUIQLGongFaPanel)                               \
  WINDOW("UIQLZhuangBeiPanel", 106, OpenUIQLZhuangBeiPanel, CloseUIQLZhuangBeiPanel)                      \
  WINDOW("UIQLMiJingUserSelectPanel", 102, OpenUIQLMiJingUserSelectPanel, CloseUIQLMiJingUserSelectPanel) \
  WINDOW("UIQLMiJingMapPanel", 102, OpenUIQLMiJingMapPanel, CloseUIQLMiJingMapPanel)                      \
  WINDOW("UIQLMiJingFuBenPanel", 102, OpenUIQLMiJingFuBenPanel, CloseUIQLMiJingFuBenPanel)                \
  WINDOW("UIQLDuanZaoPanel", 106, OpenUIQLDuanZaoPanel, CloseUIQLDuanZaoPanel)                            \
  WINDOW("UIHuoBanSelectPanel", 104, OpenUIHuoBanSelectPanel, CloseUIHuoBanSelectPanel)                   \
  WINDOW("UIQLHuoBanShengJiPanel", 105, OpenUIQLHuoBanShengJiPanel, CloseUIQLHuoBanShengJiPanel)          \
  WINDOW("UIQLLianDanLuSelectPanel", 105, OpenUIQLLianDanLuSelectPanel, CloseUIQLLianDanLuSelectPanel)    \
  WINDOW("UIQLChouJiangPanel", 103, OpenUIQLChouJiangPanel, CloseUIQLChouJiangPanel)                      \
  WINDOW("UIQLChouJiangShowPanel", 104, OpenUIQLChouJiangShowPanel, CloseUIQLChouJiangShowPanel)          \
  WINDOW("UIQLFuLiPanel", 4, OpenUIQLFuLiPanel, CloseUIQLFuLiPanel)                                       \
  WINDOW("UIQLXunBaoPanel", 103, OpenUIQLXunBaoPanel, CloseUIQLXunBaoPanel)                               \
  WINDOW("UIQLBaoShuPanel", 103, OpenUIQLBaoShuPanel, CloseUIQLBaoShuPanel)                               \
  WINDOW("UIQLSetPanel", 104, OpenUIQLSetPanel, CloseUIQLSetPanel)                                        \
  WINDOW("UIQLYuLePanel", 4, OpenUIQLYuLePanel, CloseUIQLYuLePanel)                                       \
  WINDOW("UIQLShangChenPanel", 103, OpenUIQLShangChenPanel, CloseUIQLShangChenPanel)                      \
  WINDOW("UIQLShangChengItemPanel", 104, OpenUIQLShangChengItemPanel, CloseUIQLShangChengItemPanel)       \
  WINDOW("UIQLAiFaDianPanel", 103, OpenUIQLAiFaDianPanell, CloseUIQLAiFaDianPanel)                        \
  WINDOW("UIQLObjXiangQingPanel", 109, OpenUIQLObjXiangQingPanel, CloseUIQLObjXiangQingPanel)             \
  WINDOW("UIQLHongYinPanel", 109, OpenUIQLHongYinPanel, CloseUIQLHongYinPanel)                            \
  WINDOW("UIQLHongYinAddPanel", 109, OpenUIQLHongYinAddPanel, CloseUIQLHongYinAddPanel)                   \
  WINDOW("UIQLShouChongPanel", 109, OpenUIQLShouChongPanel, CloseUIQLShouChongPanel)                      \
  WINDOW("UIQLCDKPanel", 110, OpenUIQLCDKPanel, CloseUIQLCDKPanel)                                        \
  WINDOW("UIQLBeiBaoPanel", 110, OpenUIQLBeiBaoPanel, CloseUIQLBeiBaoPanel)                               \
  WINDOW("UIQLChatPanel", 110, OpenUIQLChatPanel, CloseUIQLChatPanel)                                     \
  WINDOW("UIQLChanChuJiNengPanel", 110, OpenUIQLChanChuJiNengPanel, CloseUIQLChanChuJiNengPanel)          \
  WINDOW("UIQLXianLvPanel", 110, OpenUIQLXianLvPanel, CloseUIQLXianLvPanel)                               \
  WINDOW("UIQLPaiMaiPanel", 111, OpenUIQLPaiMaiPanel, CloseUIQLPaiMaiPanel)                               \
  WINDOW("UIQLNeiRongPanel", 112, OpenUIQLNeiRongPanel, CloseUIQLNeiRongPanel)                            \
  WINDOW("UIQLYuanShengSelectPanel", 114, OpenUIQLYuanShengSelectPanel, CloseUIQLYuanShengSelectPanel)    \
  WINDOW("UIQLXuanShangPanel", 115, OpenUIQLXuanShangPanel, CloseUIQLXuanShangPanel)                      \
  WINDOW("UIQLTaiGuPanel", 115, OpenUIQLTaiGuPanel, CloseUIQLTaiGuPanel)                                  \
  WINDOW("UIQLPaiHangBangPanel", 115, OpenUIQLPaiHangBangPanel, CloseUIQLPaiHangBangPanel)                \
  WINDOW("UIQLTouZiPanel", 115, OpenUIQLTouZiPanel, CloseUIQLTouZiPanel)                                  \
  WINDOW("UIQLHuoDongPanel", 115, OpenUIQLHuoDongPanel, CloseUIQLHuoDongPanel)                            \
  WINDOW("UIQLXinShouPanel", 114, OpenUIQLXinShouPanel, CloseUIQLXinShouPanel)
