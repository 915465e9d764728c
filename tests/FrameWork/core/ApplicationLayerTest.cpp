#include "FrameWork/core/ApplicationLayerManager.h"

#include "support/ClientTest.h"
#include "support/ServerTest.h"

namespace qiluan {
namespace {

using testing::IsEmpty;

class GameLayer : public ClientTest {
 protected:
  /// What was sent since the last call, without the heartbeat, which goes on regardless.
  std::vector<std::string> Requests() {
    auto requests = Summaries(session->TakeSent());
    std::erase_if(requests, [](const std::string& request) { return request.starts_with("1/"); });
    return requests;
  }
};

/// Where each of `expected` first stands in `summaries`, which must hold them all in that order.
void ExpectInOrder(const std::vector<std::string>& summaries, const std::vector<std::string>& expected) {
  auto from = summaries.begin();
  for (const std::string& summary : expected) {
    from = std::find(from, summaries.end(), summary);
    ASSERT_NE(from, summaries.end()) << summary << " is missing or out of order";
  }
}

TEST_F(GameLayer, StartsTheFeaturesBehindTheWaitWindowAndThenTellsTheServerOnce) {
  NetMsgCenter::Instance().Dispose();
  session->TakeSent();
  const auto& layer = ApplicationLayerManager::Instance();
  Root().StarApplication();
  Run(2.95);
  EXPECT_TRUE(IsShown("UIQLWaitPanel"));
  EXPECT_THAT(Requests(), IsEmpty());

  Run(0.1);
  const auto started = Requests();
  ExpectInOrder(started, {"4/0 -1", "3/0 -1", "4/2 -1", "6/4 -1", "5/0 -1", "12/0 -1", "12/2 -1", "5/9 -1", "6/10 -1"});
  EXPECT_EQ(std::ranges::count(started, "0/22 -1"), 0);
  EXPECT_TRUE(IsShown("UIQLWaitPanel"));
  EXPECT_FALSE(layer.isUpdate);

  Run(0.2);
  EXPECT_FALSE(IsShown("UIQLWaitPanel"));
  EXPECT_TRUE(IsShown("UIQLMLFightPanel"));
  EXPECT_TRUE(layer.isUpdate);
  Run(5);
  EXPECT_EQ(std::ranges::count(Requests(), "0/22 -1"), 1);
}

}  // namespace
}  // namespace qiluan
