-- What the windows with a list of partners share.
local PartnerList = {}

local ROLES = { "攻伐", "守御", "术法", "治愈" }

local function realm_of(id)
  if not QLHuoBanManager.Instance:IsYongYouThisHuoBan(id) then return "尚未结识" end
  local record = QLHuoBanManager.Instance:GetPlayerAtr(id)
  return QLJingJieManager.Instance:GetTitle(record.Lv, record.MinLv)
end

--- A character's name in the colour of its quality.
function PartnerList.name_of(partner)
  local name = partner.Id == character.Player and QLUserPerManager.Instance:GetUserAttribute().Name or partner.Name
  return ColorTools.GetColorMsg(name, partner.PingZhiLv)
end

--- Its quality and role.
function PartnerList.kind_of(partner)
  return QLPingZhiLvManager.Instance:GetPingZhiName(partner.PingZhiLv) .. " · " .. ROLES[partner.DingWeiZhiYe]
end

--- Keeps the window's <partner-detail> showing the selected partner of `list`.
function PartnerList.attach(window, list)
  local panel = window.panel
  local traits = panel.DisTx:GetNode():Parent():Find("traits"):GetComponent("Text")
  window:listen(list.OnSelectClick, function()
    local partner = list.OnSelectData
    panel.manSelectBg:GetComponent("SpriteLoader"):Show(partner.imgPath)
    panel.manNameTx.text = PartnerList.name_of(partner)
    traits.text = PartnerList.kind_of(partner) .. " · " .. realm_of(partner.Id)
    panel.DisTx.text = ColorTools.ExpandTags(partner.Dis)
  end)
end

--- For a window that shows only characters the player has met: true when `id` will do. Otherwise it says so and
--- puts the pick back on `shown`, the character the window shows still.
function PartnerList.accept_met(id, shown)
  if QLHuoBanManager.Instance:IsYongYouThisHuoBan(id) then return true end
  Window.toast("尚未结识这位伙伴")
  if shown then QLHuoBanSelectManager.Instance:SetMainId(shown) end
  return false
end

--- Lets a click empty one of the window's slots, which are of that class. Gives a function that fills them anew.
function PartnerList.attach_slots(window, list, class)
  local slots = {}
  local function read_slots()
    local ids = {}
    for _, slot in ipairs(slots) do
      if slot.banData then table.insert(ids, slot.banData.Id) end
    end
    list.tempAddSZList = ids
  end

  for index, node in ipairs(window.panel.selectObjMap) do
    slots[index] = node:GetComponent(class)
    window:on_click(node:GetComponent("Button"), function()
      slots[index]:ClearImg()
      read_slots()
    end)
  end
  return function(partners)
    for index, slot in ipairs(slots) do
      slot:ClearImg()
      if partners[index] then slot:Show(partners[index]) end
    end
    read_slots()
  end
end

return PartnerList
