-- The resident memory in a fight, without a display. The process also holds the development server.
enter_game()
local most = 0
for _ = 1, 600 do
  wait(1)
  most = math.max(most, stats().rss_kb)
end
print(("memory-in-a-fight  %.1f MB at most in ten minutes   (target: 100 MB)"):format(most / 1024))
