/*
 * Holds the expedition's state between the server and the window. `Init` clears it and asks anew;
 * `ServerSetData` stores the answer and raises `OnServerData`. Apart from that, a routine on the
 * host component raises `OnZiDongIng` each second.
 */
#include "game/characters/expeditions/QLXianLvManager.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "game/characters/partners/QLHuoBanManager.h"
#include "game/items/forging/ForgingMessages.h"
#include "services/account/UserRequests.h"

namespace qiluan {

void QLXianLvManager::InitMono(Handle<Component> host) {
  mono = std::move(host);
  OnZiDong();
}

void QLXianLvManager::OnZiDong() {
  if (!mono) return LogError("QLXianLvManager has no host");
  // Each call starts a further `Tick`, so a second call would double the events.
  mono->StartRoutine(Tick());
}

Routine QLXianLvManager::Tick() {
  while (true) {
    co_await Seconds(1);
    OnZiDongIng.Raise();
  }
}

void QLXianLvManager::Init() {
  State = MapId = TimeC = curMapId = 0;
  ListLieDui = "0,0,0,0,0";
  SendUserId(op::Forging, forging::AskExpedition);
}

void QLXianLvManager::ServerSetData(int mState, int mMapId, int timeC, std::string strList) {
  State = mState;
  MapId = mMapId;
  TimeC = timeC;
  ListLieDui = std::move(strList);
  // Raised last, so that listeners read the new state whole.
  OnServerData.Raise();
}

std::vector<int> QLXianLvManager::GetAllManMap() const {
  const auto parts = Split(ListLieDui, ',');
  if (parts.size() != PartySize) LogError("ListLieDui is error");
  std::vector<int> ids;
  for (const std::string_view part : parts) ids.push_back(ParseInt(part));
  return ids;
}

bool QLXianLvManager::IsAllPlayerNull() const {
  const auto& partners = QLHuoBanManager::Instance();
  // Ownership decides, not the number: a party of unowned ids counts as empty too.
  return std::ranges::none_of(GetAllManMap(), [&](int id) { return partners.IsYongYouThisHuoBan(id); });
}

}  // namespace qiluan
