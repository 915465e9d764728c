-- For tests/app/KillTest.cpp: tells what it finds, and then saves one music volume after another until it is killed.
local SETTINGS = "UIQLSetPanel"
local STEPS = 1000

local function tell(what, number)
  io.stderr:write(("%s %d\n"):format(what, number))
end

enter_game()
local volume = math.floor(UserLoginManager.Instance:ReadUserLoginSetting().AuBeiJingValue * STEPS + 0.5)
tell("user", UserLoginManager.Instance:GetUserID())
tell("found", volume)
while true do
  volume = (volume - 1) % (STEPS + 1)
  UIManagerTools.Open(SETTINGS)
  find(SETTINGS, "sliderBeiJing"):SetValue(volume / STEPS)
  tell("saving", volume)
  tap(SETTINGS, "btnBaoCun")
  tell("saved", volume)
end
