-- What the settings file and the consent file remember.
local SavedSettings = {}

local CONSENTED = "1"

--- The saved record, or the defaults.
function SavedSettings.read()
  return UserLoginManager.Instance:ReadUserLoginSetting() or UserSettingData()
end

function SavedSettings.apply_volumes()
  local saved = SavedSettings.read()
  AudioManager.Instance:SetBeiJingAu(saved.AuBeiJingValue)
  AudioManager.Instance:SetAnNiuAu(saved.AuAnNiuValue)
  AudioManager.Instance:SetEffectAu(saved.AuEffctValue)
end

local function read_consent()
  return QLUserSetInYingSiManager.Instance:Read() or UserSetInYingSiData()
end

function SavedSettings.has_consent()
  return read_consent().PartA == CONSENTED
end

function SavedSettings.set_consent(given)
  local consent = read_consent()
  consent.PartA = given and CONSENTED or "0"
  QLUserSetInYingSiManager.Instance:Write(consent)
end

return SavedSettings
