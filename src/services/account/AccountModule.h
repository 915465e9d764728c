#pragma once

namespace qiluan {

/// The account: login, registration, the server list, the local settings and the privacy notice.
void RegisterAccount();

}  // namespace qiluan
