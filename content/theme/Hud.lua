-- Drives the <player-card/> and <currencies/> of a window: call Hud.attach(self) in its OnAwake.
local Hud = {}

local CURRENCIES = { [item.SpiritStone] = "stones", [item.SpiritCore] = "cores" }
-- No event tells of a new name or realm.
local CARD_REFRESH_SECONDS = 0.5

local function text_at(node, path)
  return node:Find(path):GetComponent("Text")
end

local function attach_card(window, card)
  local name, realm = text_at(card, "name"), text_at(card, "realm")
  local function refresh()
    local player = QLUserPerManager.Instance:GetUserAttribute()
    name.text = player.Name
    realm.text = QLJingJieManager.Instance:GetTitle(player.Lv, player.MinLv)
  end
  refresh()
  window:every(CARD_REFRESH_SECONDS, refresh)
  window:on_click(card:GetComponent("Button"), function()
    QLHuoBanSelectManager.Instance:SetMainId(character.Player)
    Window.open("UIUserAttibutePanel")
  end)
end

local function attach_currencies(window, currencies)
  local function refresh(_, id)
    if CURRENCIES[id] then text_at(currencies, CURRENCIES[id] .. "/count").text = QLPropManager.Instance:GetData(id) end
  end
  for id in pairs(CURRENCIES) do refresh(window, id) end
  window:listen(QLPropManager.Instance.OnPropChange, refresh)
end

function Hud.attach(window)
  local card, currencies = window.node:Find("playerCard"), window.node:Find("currencies")
  if card then attach_card(window, card) end
  if currencies then attach_currencies(window, currencies) end
end

return Hud
