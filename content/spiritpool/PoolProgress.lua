-- How far a character is on its way to the next breakthrough.
local PoolProgress = {}

function PoolProgress.title(id)
  local character = QLHuoBanManager.Instance:GetPlayerAtr(id)
  return QLJingJieManager.Instance:GetTitle(character.Lv, character.MinLv)
end

function PoolProgress.show_portrait(holder, id)
  holder:GetComponent("SpriteLoader"):Show(QLHuoBanDataManager.Instance:GetData(id).imgPath)
end

function PoolProgress.fill(image, held, needed)
  image.fillAmount = held < needed and held / needed or 1
end

return PoolProgress
