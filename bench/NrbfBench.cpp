/*
 * Times turning bytes back into values: reference frames through the link's decoder, and a table
 * of 8100 rows through the NRBF reader. Both make their bytes ready before the loop, so neither
 * reading the file nor writing the table is timed.
 */
#include <benchmark/benchmark.h>

#include "FrameWork/data/ExcelBase.h"
#include "net/EncodeTool.h"
#include "platform/Files.h"
#include "platform/Nrbf.h"
#include "support/TestData.h"

namespace qiluan {
namespace {

/// The value of a reference frame, as the link decodes it.
void decode(benchmark::State& state, const std::string& frame) {
  constexpr size_t FrameHeadSize = 12;
  const std::string bytes = ReadFile(TestData(frame + ".frame")).substr(FrameHeadSize);
  // One decode ahead of the timing, so that a frame without a value is reported as an error and
  // not as a very fast decode.
  if (EncodeTool::DecodeObj(bytes).IsNone()) return state.SkipWithError("the frame has no value");
  for (auto _ : state) benchmark::DoNotOptimize(EncodeTool::DecodeObj(bytes));
}
BENCHMARK_CAPTURE(decode, int, "int");
BENCHMARK_CAPTURE(decode, text, "text");
BENCHMARK_CAPTURE(decode, announcements, "announcements-20")->Name("decode/announcements-20");

// `DecodeTable` only resizes the vector, so these defaults are the content of every row.
struct FloorRow : TableRow {
  int Id = 0;
  int Level = 0;
  float Scale = 1;
  std::string Enemies = "1001;1002;1003";
  std::string Drops = "2004,0,1500/2005,3,99999999";
  DESCRIBE(FloorRow, (), Id, Level, Scale, Enemies, Drops)
};

struct FloorTable : ExcelBase {
  std::vector<FloorRow> DataMap;
  DESCRIBE(FloorTable, (), DataMap)
};

void DecodeTable(benchmark::State& state) {
  FloorTable table;
  table.DataMap.resize(8100);
  const std::string bytes = WriteNrbf(View::Of(table));
  for (auto _ : state) benchmark::DoNotOptimize(ReadNrbf<FloorTable>(bytes));
}
BENCHMARK(DecodeTable)->Name("decode/table-8100")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qiluan
