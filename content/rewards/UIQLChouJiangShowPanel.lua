local Reward = Window.define("UIQLChouJiangShowPanel")

local CELLS_IN_A_ROW, TWO_ROWS_HIGH = 5, 540

function Reward:OnAwake()
  local panel, queue, cells = self.panel, QLJiangLiManager.Instance, QLJiangLiUIManager.Instance
  local is_single = queue.isOneOrAll == QLJiangLiManager.OneEntry
  panel.objUI1:SetActive(is_single)
  panel.objUI2:SetActive(not is_single)
  self:show_caption(is_single and panel.txUI1Name or panel.txUI2Name)

  self:on_click(panel.btnUI1Return, self.close)
  self:on_click(panel.btnUI2Return, self.close)
  self:listen(queue.OnPlayDaoJiShi, self.show_countdown)
  self:listen(queue.OnPlayEnd, function() self:allow_closing(true) end)
  self:allow_closing(false)
  self:show_countdown(queue.boTime)

  cells:Init(panel.oneTF, panel.twoTF, panel.ui1TF)
  if is_single then
    cells:LoadOne()
  else
    self:make_room(#queue:GetAllMap())
    cells:LoadAll()
  end
end

function Reward.OnClose()
  QLJiangLiUIManager.Instance:DisposeId()
  QLJiangLiUIManager.Instance:Dispose()
end

-- For all the cells to come, so that nothing shifts as they appear.
function Reward:make_room(count)
  local grid = self.panel.twoTF
  grid:GetComponent("GridLayout").columns = math.min(count, CELLS_IN_A_ROW)
  if count > CELLS_IN_A_ROW then grid:Parent().sizeDelta = Vector2(0, TWO_ROWS_HIGH) end
end

function Reward.show_caption(_, label)
  label.text = QLJiangLiManager.Instance:GetDisStr()
  label:GetNode():SetActive(label.text ~= "")
end

function Reward:show_countdown(seconds)
  self.panel.txGuanBi.text = ("%.0f 秒后可关闭"):format(seconds)
end

function Reward:allow_closing(is_allowed)
  self.panel.obj1Return:SetActive(is_allowed)
  self.panel.obj2Return:SetActive(is_allowed)
  self.panel.txGuanBi:GetNode():SetActive(not is_allowed)
end
