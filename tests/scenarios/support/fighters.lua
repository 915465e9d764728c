-- The characters on the battlefield, as the scenarios look for them.
local fighters = {}

--- The id of the player's own character, among the partners' ids.
fighters.PLAYER = 1000

--- The player's own fighter, or nil while it is not on the field.
function fighters.player()
  for _, fighter in ipairs(GameStartManager.Instance.gameObjRoot:GetComponentsInChildren("PlayerFightObj")) do
    if fighter.id == fighters.PLAYER then return fighter end
  end
end

return fighters
