-- Rectangles of the screen, as `rect` gives them: {left, bottom, right, top} in screen units from the middle, y up.
local screen = {}

--- The window sizes the game allows at their extremes: the first one, and the smallest.
screen.WINDOWS = { { 1280, 720 }, { 320, 180 } }

--- A rectangle as the pixels of a window of that size show it, letterboxed as the renderer does.
function screen.pixels(r, size)
  local scale = math.min(size[1] / 1920, size[2] / 1080)
  local function at(x, centre) return math.floor(centre + x * scale + 0.5) end
  return { at(r[1], size[1] / 2), at(r[2], size[2] / 2), at(r[3], size[1] / 2), at(r[4], size[2] / 2) }
end

function screen.overlap(a, b) return a[1] < b[3] and b[1] < a[3] and a[2] < b[4] and b[2] < a[4] end
function screen.within(a, b) return a[1] >= b[1] and a[2] >= b[2] and a[3] <= b[3] and a[4] <= b[4] end
function screen.show(r) return ("(%d,%d)-(%d,%d)"):format(r[1], r[2], r[3], r[4]) end

return screen
