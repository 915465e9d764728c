-- The characters on the battlefield, as the scenarios look for them.
local fighters = {}

--- The player's own fighter, or nil while it is not on the field.
function fighters.player()
  for _, fighter in ipairs(GameStartManager.Instance.gameObjRoot:GetComponentsInChildren("PlayerFightObj")) do
    if fighter.id == character.Player then return fighter end
  end
end

--- Brings the fighters down at once; `kind` is their component, "PlayerFightObj" or "EnemyFightObj".
function fighters.kill(list, kind)
  for _, fighter in ipairs(list) do fighter:GetComponent(kind).atr.ShengMingValue = 0 end
end

return fighters
