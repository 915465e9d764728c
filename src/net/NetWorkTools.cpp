/*
 * Answers whether a network is there by asking the device's probe.
 */
#include "net/NetWorkTools.h"

#include "platform/Device.h"

namespace qiluan {

bool NetWorkTools::GetNetWorkState() { return Device::Instance().IsNetworkReachable(); }

}  // namespace qiluan
