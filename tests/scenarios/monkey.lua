-- Whatever a player does, nothing fails and every screen has a way back. For a longer hunt:
--   MONKEY_STEPS=50000 build/asan/bin/play --seed 7 tests/scenarios/monkey.lua
local monkey = require("support.monkey")
local steps = tonumber(os.getenv("MONKEY_STEPS")) or 1500

enter_game()
monkey(steps)
restart()
wait_for("UILoginPanel")
monkey(steps // 5)
