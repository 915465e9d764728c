#include "FrameWork/core/ApplicationLayerManager.h"

#include "support/ClientTest.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::IsEmpty;

using GameLayer = ClientTest;

/// Expects `summaries` to hold each of `expected`, in that order, with others between.
void ExpectInOrder(const std::vector<std::string>& summaries, const std::vector<std::string>& expected) {
  auto from = summaries.begin();
  for (const std::string& summary : expected) {
    from = std::find(from, summaries.end(), summary);
    ASSERT_NE(from, summaries.end()) << summary << " is missing or out of order";
  }
}

TEST_F(GameLayer, StartsTheFeaturesBehindTheWaitWindowAndThenTellsTheServerOnce) {
  // Without the link the server answers nothing, so that all that is sent comes from the start-up alone.
  NetMsgCenter::Instance().Dispose();
  session->TakeSent();
  const auto& layer = ApplicationLayerManager::Instance();
  Root().StarApplication();
  Run(2.95);
  EXPECT_TRUE(IsShown("UIQLWaitPanel"));
  EXPECT_THAT(TakeRequests(), IsEmpty());

  Run(0.1);
  const auto started = TakeRequests();
  ExpectInOrder(started, {"4/0 -1", "3/0 -1", "4/2 -1", "6/4 -1", "5/0 -1", "12/0 -1", "12/2 -1", "5/9 -1", "6/10 -1"});
  EXPECT_EQ(std::ranges::count(started, "0/22 -1"), 0);
  EXPECT_TRUE(IsShown("UIQLWaitPanel"));
  EXPECT_FALSE(layer.isUpdate);

  Run(0.2);
  EXPECT_FALSE(IsShown("UIQLWaitPanel"));
  EXPECT_TRUE(IsShown("UIQLMLFightPanel"));
  EXPECT_TRUE(layer.isUpdate);
  Run(5);
  EXPECT_EQ(std::ranges::count(TakeRequests(), "0/22 -1"), 1);
}

}  // namespace
}  // namespace qiluan
