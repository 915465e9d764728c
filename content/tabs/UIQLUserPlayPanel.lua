local TabWindow = import("TabWindow")

local Character = Window.define("UIQLUserPlayPanel")

local CELL_TEMPLATE = "Assets/GameCS/QiluanXianlv/Res/tabs/OwnedItem.prefab"

function Character:OnAwake()
  TabWindow.attach(self, { "btnClose" })

  self.cells = {}
  self:listen(QLPropManager.Instance.OnPropChange, self.show_item)
  self:listen(QLPropTwoManager.Instance.OnUpAllData, self.show_materials)
  for id in pairs(QLPropManager.Instance.allPropMap) do self:show_item(id) end
  self:show_materials()
end

function Character:OnClose()
  for _, cell in pairs(self.cells) do ObjectManager.Instance:ReleaseObject(cell) end
end

function Character:show_item(id)
  self:show_count(id, QLPropManager.Instance:GetData(id))
end

function Character:show_materials()
  local materials = QLPropTwoManager.Instance.allPropMap
  for id, count in pairs(materials) do self:show_count(id, QLPropManager.Instance:ToolsGetNumberDataToStr(count)) end
end

-- Only what the player holds is shown.
function Character:show_count(id, count)
  local is_held = count ~= "" and count ~= "0"
  local cell = self.cells[id] or is_held and self:add_cell(id)
  if not cell then return end
  cell:SetActive(is_held)
  cell:Find("content/count"):GetComponent("Text").text = count
end

function Character:add_cell(id)
  local item = QLPropDataManager.Instance:GetData(id)
  if not item then return nil end
  local node = ObjectManager.Instance:LoadInstaObj(CELL_TEMPLATE, self.panel.itemGrid)
  local cell = node:GetComponent("ItemCell")
  cell:Init(SpriteManager.Instance:GetSprite(item.ImgPath), item.ImgPath, item.PingZhiLv, nil)
  cell:SetName(item.Name, item.PingZhiLv)
  self:on_click(cell.btnSelect, function()
    QLObjXiangQingManager.Instance:OpenDetail(QLObjXiangQingManager.ItemLayout, item.Name, item.ImgPath, item.Dis)
  end)
  self.cells[id] = node
  return node
end
