-- The runtime of exported TI-Nspire Lua apps (ours).

-- The formula canvases' calls, in screen pixels from the anchor (ox, oy) of the formula. TranMat
-- maps the world to the screen: TranMat:apply(x, y) gives a table with the fields x and y.
-- Colours are {red, green, blue}; fonts are the family, the style and the point size.
local function formulaPen(gc, colour, width, style)
  gc:setColorRGB(colour[1], colour[2], colour[3])
  gc:setPen(width > 1 and "medium" or "thin", style or "smooth")
end
function drawScreenLineOffset(TranMat, gc, ox, oy, x1, y1, x2, y2, colour, width, style)
  local o = TranMat:apply(ox, oy)
  formulaPen(gc, colour, width, style)
  gc:drawLine(o.x + x1, o.y + y1, o.x + x2, o.y + y2)
end
function drawScreenStringOffset(TranMat, gc, ox, oy, x, y, text, colour, family, style, size)
  local o = TranMat:apply(ox, oy)
  gc:setFont(family, style, size)
  gc:setColorRGB(colour[1], colour[2], colour[3])
  -- The layout places the top of each text's box.
  gc:drawString(tostring(text), o.x + x, o.y + y, "top")
end
-- A quadratic curve from (ax, ay) through the control (cx, cy) to (bx, by), as a poly-line.
local function formulaCurve(points, ax, ay, cx, cy, bx, by)
  for i = 0, 8 do
    local t = i / 8
    local u = 1 - t
    points[#points + 1] = u * u * ax + 2 * u * t * cx + t * t * bx
    points[#points + 1] = u * u * ay + 2 * u * t * cy + t * t * by
  end
end
function drawParenthesisOffset(TranMat, gc, ox, oy, x2, y2, x1, y1, colour, width)
  local o = TranMat:apply(ox, oy)
  local points = {}
  formulaCurve(points, o.x + x2, o.y + y1, o.x + x1, o.y + (y1 + y2) / 2, o.x + x2, o.y + y2)
  formulaPen(gc, colour, width)
  gc:drawPolyLine(points)
end
-- A brace over the box: two quarter curves meeting in a point at mid-height on the x1 side.
function drawCurlyBracketOffset(TranMat, gc, ox, oy, x2, y2, x1, y1, colour, width)
  local o = TranMat:apply(ox, oy)
  local m, h, top = o.x + (x1 + x2) / 2, (y2 - y1) / 2, o.y + y1
  local points = {}
  formulaCurve(points, o.x + x2, top, m, top, m, top + h / 2)
  formulaCurve(points, m, top + h / 2, m, top + h, o.x + x1, top + h)
  formulaCurve(points, o.x + x1, top + h, m, top + h, m, top + 3 * h / 2)
  formulaCurve(points, m, top + 3 * h / 2, m, o.y + y2, o.x + x2, o.y + y2)
  formulaPen(gc, colour, width)
  gc:drawPolyLine(points)
end
-- Called through platform.withGC, which passes the graphics context last.
function screenTextWidth(text, family, style, size, gc)
  gc:setFont(family, style, size)
  return gc:getStringWidth(tostring(text))
end
function screenTextHeight(text, family, style, size, gc)
  gc:setFont(family, style, size)
  return gc:getStringHeight(tostring(text))
end
