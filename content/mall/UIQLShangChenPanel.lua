local Mall = Window.define("UIQLShangChenPanel")

local PAGES = {mall.ChestPage, mall.ExchangePage, mall.PoolPage}

function Mall:OnAwake()
  local panel = self.panel
  QLShangChengUiManager.Instance:Init(panel.uiScolTF, panel.uiHideTF)
  self.tabs = {panel.btnLie01, panel.btnLie02, panel.btnLie03}
  self:on_click(panel.btnClose, self.close)
  for index, button in ipairs(self.tabs) do
    self:on_click(button, function() self:show_page(PAGES[index]) end)
  end
  self:on_click(panel.btnYuanSheng, self.open_spirits)
  self:listen(QLShangChengManager.Instance.OnOneItemClick, self.open_item)
  self:listen(QLPropManager.Instance.OnPropChange, self.show_held)
  self:open_page(mall.ChestPage)
end

-- The entries say which page the window opens on.
function Mall:OnShow()
  self:open_page(nil)
end

function Mall:OnClose()
  self.panel.obj2:Dispose()
  QLShangChengUiManager.Instance:Dispose()
end

-- `otherwise` when no entry asked for a page.
function Mall:open_page(otherwise)
  local manager = QLShangChengManager.Instance
  local page = manager.openPage ~= mall.NoPage and manager.openPage or otherwise
  manager.openPage = mall.NoPage
  if page then self:show_page(page) end
end

function Mall:show_page(page)
  local panel = self.panel
  self.page = page
  for index, button in ipairs(self.tabs) do
    button:GetNode():Find("mark"):SetActive(PAGES[index] == page)
  end
  local is_pool = page == mall.PoolPage
  panel.objCards:SetActive(not is_pool)
  panel.obj2:GetNode():SetActive(is_pool)
  if is_pool then
    QLShangChengUiManager.Instance:CleraAllLoad()
    panel.obj2:Init()
  else
    QLShangChengUiManager.Instance:LoadSC(page)
  end
  self:show_held()
end

-- The pool page opens the item window itself.
function Mall:open_item()
  if self.page ~= mall.PoolPage then Window.open("UIQLShangChengItemPanel") end
end

function Mall:open_spirits()
  QLHuoBanSelectManager.Instance:SetMainId(character.Player)
  Window.open("UIQLYuanShengSelectPanel")
end

function Mall:show_held()
  local props = QLPropManager.Instance
  local function held(id)
    local shown = props:GetData(id)
    return shown ~= "" and shown or "0"
  end
  self.panel.txHeld.text = ("持有  金灵石 %s    功德 %s    魂玉 %s"):format(held(item.GoldStone), held(mall.Merit),
    held(mall.SoulJade))
end
