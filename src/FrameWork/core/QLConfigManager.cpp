/*
 * Runs the features' configuration steps at start-up, and generates text for a developer. The
 * generators only build and show strings: most of them hand a template and an inclusive id range
 * to one shared helper, and none changes game data.
 */
#include "FrameWork/core/QLConfigManager.h"

#include <string>
#include <utility>

#include "FrameWork/core/Feature.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "base/Log.h"

namespace qiluan {
namespace {

constexpr int FirstBook = 12001;
constexpr int LastBook = 12045;

/// Logs `block` once for each id, which stands for its "{0}".
void LogBlocks(int firstId, int lastId, std::string_view block) {
  std::string code;
  // The template is known only at run time, hence fmt::runtime. It may repeat "{0}" freely, but a
  // literal brace in it would have to be doubled. Both ends count, so 12001 to 12045 gives 45
  // copies.
  for (int id = firstId; id <= lastId; ++id) code += fmt::format(fmt::runtime(block), id);
  LogInfo("{}", code);
}

}  // namespace

// The saved attributes come first, then the item data, then the cultivation data; each feature adds its own.
void QLConfigManager::InitConfig(Handle<Component> host) {
  host_ = std::move(host);
  FeatureRegistry::Instance().configStart.Run();
}

void QLConfigManager::DebugGuanKaData() {
  constexpr int Stages = 2200;
  constexpr float ShownSeconds = 20;
  std::string rows;
  for (int i = 0; i < Stages; ++i) {
    // Ten waves make one MinLv and ten MinLv make one MainLv. The last row, i = 2199, has LV 8200,
    // MainLv 82, MinLv 10 and wave 10. EnemyCount is the sum of the second numbers in EnemyIDMap,
    // 2+1+2 = 5 or 2+1+3 = 6 on wave 10, so the two conditionals must change together.
    const int wave = i % 10 + 1;
    const bool isLastWave = wave == 10;
    rows += fmt::format(
        "<DataMap LV=#{}# MainLv=#{}# MinLv=#{}# LastLv=#{}# EnemyCount=#{}# EnemyIDMap=#4001,2;4005,1;4006,{}# />\n",
        6001 + i, 61 + i / 100, i / 10 % 10 + 1, wave, isLastWave ? 6 : 5, isLastWave ? 3 : 2);
  }
  RemindMsgManager::Instance()->DebugLog(rows, ShownSeconds);
}

void QLConfigManager::DebugJiNengShuDataA() {
  // This block covers only the last 15 ids, 12031 to 12045, unlike the other book generators.
  constexpr int FirstAuctionedBook = 12031;
  LogBlocks(FirstAuctionedBook, LastBook, "case {0}:\n  return AuctionEntryOf(books.GetData({0}));\n");
}

void QLConfigManager::DebugJiNengShuDataB() {
  LogBlocks(FirstBook, LastBook, "entries.push_back(AuctionEntry({0}));\n");
}

void QLConfigManager::DebugJiNengShuDataIsHaveEn() {
  LogBlocks(FirstBook, LastBook, "case {0}:\n  return books.HasEnough({0}, count);\n");
}

void QLConfigManager::DebugJiNengShuDataAddProp() {
  LogBlocks(FirstBook, LastBook, "case {0}:\n  books.Add({0}, count);\n  break;\n");
}

void QLConfigManager::DebugJiNengShuDataReduceProp() {
  LogBlocks(FirstBook, LastBook, "case {0}:\n  books.Reduce({0}, count);\n  break;\n");
}

void QLConfigManager::DebugPropGetCount() {
  LogBlocks(2023, 2038, "if (items.Count({0}).B != 0) entries.push_back(BackpackEntry({0}));\n");
}

void QLConfigManager::DebugZhuangBeiGetCount() {
  LogBlocks(13001, 13031, "if (equipment.Count({0}) != 0) entries.push_back(BackpackEntry({0}));\n");
}

}  // namespace qiluan
