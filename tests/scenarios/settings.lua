-- Volumes are heard at once, kept only when saved, and applied at the next start.
local expect = require("support.expect")
local SETTINGS = "UIQLSetPanel"

local function volumes()
  local root = GameStartManager.Instance.audioObjTF
  local function percent(name) return math.floor(root:Find(name):GetComponent("AudioSource").volume * 100 + 0.5) end
  return {music = percent("bgmAudio"), buttons = percent("btnAudio")}
end

enter_game()
tap("UIQLMLFightPanel", "btnSet")
tap(SETTINGS, "sliderAnNiu")
expect.same(volumes(), {music = 100, buttons = 50})
tap(SETTINGS, "btnReturn")
expect.same(volumes(), {music = 100, buttons = 100})

tap("UIQLMLFightPanel", "btnSet")
tap(SETTINGS, "sliderBeiJing")
shot("UIQLSetPanel.png")
tap(SETTINGS, "btnBaoCun")

restart()
enter_game()
expect.same(volumes(), {music = 50, buttons = 100})
