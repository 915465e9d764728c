/*
 * Checks what the root object does at start, on key presses and when it writes its debug line,
 * along with two generators and the coordinates of the UI camera. The client has already started
 * when a test body runs, so the log, the sent messages and the toasts may hold entries from
 * before. Some tests therefore empty them with a Take call ahead of the action they check.
 */
#include "FrameWork/core/GameStartManager.h"

#include "FrameWork/core/QLConfigManager.h"
#include "FrameWork/tools/CamerTools.h"
#include "FrameWork/ui/UIManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "base/Strings.h"
#include "engine/input/Gestures.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "support/ClientTest.h"

namespace qiluan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RootObject = ClientTest;

TEST_F(RootObject, StartsInOrderAndTellsAFreshInstallFromALaterStart) {
  const std::vector<std::string> milestones{"场景加载管理者初始化完毕......", "注册完成", "UI管理者初始化完成......",
                                            "newInstallCount:2", "开始进入游戏"};
  std::vector<std::string> log = infos.Take();
  // The filter keeps repeated milestones, so one logged twice fails as much as one out of order.
  std::erase_if(log, [&](const std::string& line) { return std::ranges::count(milestones, line) == 0; });
  EXPECT_EQ(log, milestones);

  Run(1.5);  // The installation is recorded after a second.
  session->Restart();
  WaitFor("UILoginPanel");
  EXPECT_EQ(Root().newInstallCount, GameStartManager::InstallUnchanged);
}

TEST_F(RootObject, OnlyAKnownFirstStartResultOpensTheLogin) {
  const std::pair<int, bool> cases[] = {
      {0, false}, {GameStartManager::InstallChanged, true}, {4, false}, {GameStartManager::InstallUnchanged, true}};
  for (const auto& [result, opensLogin] : cases) {
    // Closing the login first keeps the window of an earlier case from passing for this one's.
    UIManagerTools::Instance().CloseLoginPanel();
    Step();
    Root().newInstallCount = result;
    Root().OnCheckInstellNew();
    EXPECT_EQ(IsShown("UILoginPanel"), opensLogin) << result;
  }
}

TEST_F(RootObject, TheDebugLineStartsOverAtTwoHundredCharacters) {
  // Each call appends "_Debug:" and its text, counted in UTF-16 units: 7 + 184 = 191, and 7 + 1
  // more make 199. Another 7 would pass 200, so the line restarts with the new entry alone.
  Root().DebugLogStar(std::string(184, 'x'));
  Root().DebugLogStar("字");
  EXPECT_EQ(Utf16Length(Root().debugTx->text), 199);
  Root().DebugLogStar("");
  EXPECT_EQ(Root().debugTx->text, "_Debug:");
}

TEST_F(RootObject, KeyALogsTheAttackOfEverySubLevel) {
  infos.Take();
  PressKey({Key::A});
  // After one leading line, line n belongs to level n. A main level has ten sub levels: for 810,
  // 809 / 10 + 1 = 81 and 809 % 10 + 1 = 10.
  const std::vector<std::string> lines = infos.Take();
  ASSERT_EQ(lines.size(), 811u);
  EXPECT_EQ(lines[1], "玩家等级:1__主境界:1__副境界:1__当前的攻击力:600");
  EXPECT_THAT(lines[11], testing::StartsWith("玩家等级:11__主境界:2__副境界:1__"));
  EXPECT_THAT(lines[810], testing::StartsWith("玩家等级:810__主境界:81__副境界:10__"));
}

TEST_F(RootObject, KeyGSendsTheUserIdUnlessThePlayerIsTyping) {
  const auto pressG = [&] {
    session->TakeSent();
    PressKey({Key::G});
    std::vector<std::string> texts;
    for (const NetMsg& message : session->TakeSent()) {
      if (message.opCode == 0 && message.subCode == 20) texts.push_back(*message.value.AsText());
    }
    return texts;
  };
  EXPECT_THAT(pressG(), ElementsAre("1-1"));
  UIManager::Instance().SetNormalSelectObj(&Root().uiWindRoot->GetComponentInChildren<InputField>()->GetNode());
  EXPECT_THAT(pressG(), IsEmpty());
}

TEST_F(RootObject, TheGeneratorsWriteOneRowOrBlockForEachId) {
  session->TakeToasts();
  QLConfigManager::DebugGuanKaData();
  const std::string table = session->TakeToasts().at(0);
  const auto rows = Split(table, '\n');
  // These are 2200 rows and the piece after the last line break. In the rows checked, LV is 6001
  // plus the index; index 110 is 100 + 10, one main level and one minor level on from the first
  // row.
  ASSERT_EQ(rows.size(), 2201u);
  EXPECT_EQ(rows[110],
            "<DataMap LV=#6111# MainLv=#62# MinLv=#2# LastLv=#1# EnemyCount=#5# EnemyIDMap=#4001,2;4005,1;4006,2# />");
  EXPECT_EQ(
      rows[2199],
      "<DataMap LV=#8200# MainLv=#82# MinLv=#10# LastLv=#10# EnemyCount=#6# EnemyIDMap=#4001,2;4005,1;4006,3# />");

  QLConfigManager::DebugJiNengShuDataA();
  const std::string code = infos.Take().back();
  EXPECT_THAT(code, testing::StartsWith("case 12031:"));
  EXPECT_THAT(code, testing::EndsWith("(12045));\n"));
}

TEST_F(RootObject, OverlaysArePlacedFromWhereTheUiCameraIs) {
  Root().objUICam->SetLocalPosition({3, -2, 0});
  // Seen from the camera, the point lies at 4 - 3 = 1 and 0 + 2 = 2.
  const Vector3 overlay = CamerTools::GetWorldToScreenPos({4, 0, 0});
  EXPECT_NEAR(overlay.x, 104, 0.01);
  EXPECT_NEAR(overlay.y, 200, 0.01);
  EXPECT_EQ(QLTransformTools::Instance().GetUIJiaoZhengPos({4, 0, 7}), Vector3(1, 2, 7));
}

}  // namespace
}  // namespace qiluan
