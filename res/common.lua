-- The runtime of exported TI-Nspire Lua apps (ours): the world box and its transforms, the
-- drawing helpers the objects' code calls, the controls of controlArray with their objValue, the
-- update cycle and the handheld's events. Without a handheld (plain lua5.1) it runs over a
-- fixed stand-in screen, so that the program's controls can be driven and its read-outs read.

local handheld = platform ~= nil and on ~= nil

-- A graphics context that draws nothing and keeps the count of what it was asked; it measures
-- text as a small fixed font would.
local function newStandInGC()
  local gc = { calls = 0, fontSize = 11 }
  setmetatable(gc, { __index = function(t, key)
    return function(self, ...) t.calls = t.calls + 1 end
  end })
  function gc:setFont(family, style, size) self.fontSize = size or 11 end
  function gc:getStringWidth(text) return math.floor(#tostring(text) * self.fontSize * 0.6 + 0.5) end
  function gc:getStringHeight(text) return math.floor(self.fontSize * 1.4 + 0.5) end
  return gc
end

local standInGC = newStandInGC()
STANDIN_SCREEN = { width = 318, height = 212 }

if platform == nil then
  platform = {
    withGC = function(f, ...)
      local args = { ... }
      args[#args + 1] = standInGC
      return f(unpack(args))
    end,
    window = {
      width = function() return STANDIN_SCREEN.width end,
      height = function() return STANDIN_SCREEN.height end,
      invalidate = function() end,
    },
  }
end

commonGlobal = {
  currentDraggable = nil,
  world = nil,
  screenBox = nil,
  canvas = nil,
  context = nil,
  world2Screen = nil,
  screen2World = nil,
}

local function isFiniteNumber(v)
  return type(v) == "number" and v == v and v ~= math.huge and v ~= -math.huge
end

function Point(x, y)
  return { x = x, y = y }
end

-- An affine map (x, y) -> (a x + c y + e, b x + d y + f).
local Transform = {}
Transform.__index = Transform
function Transform.new(a, b, c, d, e, f)
  return setmetatable({ a = a, b = b, c = c, d = d, e = e, f = f }, Transform)
end
function Transform:apply(x, y)
  return Point(self.a * x + self.c * y + self.e, self.b * x + self.d * y + self.f)
end
function Transform:scale()
  return math.sqrt(math.abs(self.a * self.d - self.b * self.c))
end

function transformCoord(mat, x, y)
  return mat:apply(x, y)
end

-- A box that grows to hold every finite point it is given; empty until the first.
local BoundingBox = {}
BoundingBox.__index = BoundingBox
function BoundingBox.new()
  return setmetatable({ left = math.huge, right = -math.huge, bottom = math.huge,
                        top = -math.huge }, BoundingBox)
end
function BoundingBox:extend(x, y)
  if not isFiniteNumber(x) or not isFiniteNumber(y) then return end
  if x < self.left then self.left = x end
  if x > self.right then self.right = x end
  if y < self.bottom then self.bottom = y end
  if y > self.top then self.top = y end
end
function BoundingBox:isEmpty()
  return not (self.left <= self.right and self.bottom <= self.top)
end

-- x mapped linearly from a..b onto u..v: how the programs sample a parameter.
function lerp(a, b, u, v, x)
  if b == a then return u end
  return u + (v - u) * (x - a) / (b - a)
end

function mix(from, to, t)
  return from + (to - from) * t
end

function sign(x)
  if x > 0 then return 1 elseif x < 0 then return -1 end
  return 0
end

-- The world shown: the figure's box with a margin, or the fixed corners as they stand.
local function computeWorld()
  local world = BoundingBox.new()
  if setMinBounds then setMinBounds(world) end
  local fixed = FIXED_BOUNDS == 1
  if world:isEmpty() then
    world = BoundingBox.new()
    world:extend(-5, -5)
    world:extend(5, 5)
    fixed = false
  end
  if world.right - world.left < 1e-9 then world.left, world.right = world.left - 1, world.right + 1 end
  if world.top - world.bottom < 1e-9 then world.bottom, world.top = world.bottom - 1, world.top + 1 end
  if not fixed then
    local mx, my = (world.right - world.left) * 0.05, (world.top - world.bottom) * 0.05
    world.left, world.right = world.left - mx, world.right + mx
    world.bottom, world.top = world.bottom - my, world.top + my
  end
  return world
end

-- The world box fitted to the screen; FIXED_ASPECT_RATIO keeps its units square.
local function makeTransforms(world, screenBox)
  local w, h = world.right - world.left, world.top - world.bottom
  local sx, sy = screenBox.width / w, screenBox.height / h
  if FIXED_ASPECT_RATIO == 1 then
    local s = math.min(sx, sy)
    sx, sy = s, s
  end
  local cx, cy = (world.left + world.right) / 2, (world.bottom + world.top) / 2
  local e, f = screenBox.width / 2 - sx * cx, screenBox.height / 2 + sy * cy
  return Transform.new(sx, 0, 0, -sy, e, f), Transform.new(1 / sx, 0, 0, -1 / sy, -e / sx, f / sy)
end

-- The drawing context the objects' code receives: the submit calls of paths, auxiliary
-- contexts for traces, and every other call handed to the graphics context it wraps.
local Context = {}
local contextMeta = {}
contextMeta.__index = function(self, key)
  local method = Context[key]
  if method then return method end
  local gc = rawget(self, "gc")
  local forward = gc and gc[key]
  if type(forward) == "function" then
    return function(_, ...) return forward(gc, ...) end
  end
  return nil
end
function Context.new(gc)
  return setmetatable({ gc = gc, path = {} }, contextMeta)
end

local penSizes = { "thin", "medium", "thick" }
local function setPen(gc, colour, width, style)
  if colour then gc:setColorRGB(colour[1] or 0, colour[2] or 0, colour[3] or 0) end
  local size = penSizes[math.max(1, math.min(3, math.floor(tonumber(width) or 1)))]
  local dash = "smooth"
  if style == "dotted" or style == "dashed" then dash = style end
  gc:setPen(size, dash)
end

function Context:submitStroke(colour, width, style)
  setPen(self.gc, colour, width, style)
end
function Context:submitBeginPath()
  self.path = {}
end
function Context:submitMoveTo(TranMat, point)
  local p = TranMat:apply(point.x, point.y)
  self.path = { p.x, p.y }
end
-- The path so far and the points after it, drawn as one poly-line.
local function strokePath(self, TranMat, points, first, last, step)
  local path = self.path or {}
  for i = first, last, step do
    local point = points[i]
    if point and isFiniteNumber(point.x) and isFiniteNumber(point.y) then
      local p = TranMat:apply(point.x, point.y)
      path[#path + 1] = p.x
      path[#path + 1] = p.y
    end
  end
  self.path = path
  if #path >= 4 then self.gc:drawPolyLine(path) end
end
function Context:submitPolyLine(TranMat, points)
  strokePath(self, TranMat, points, 1, #points, 1)
end
function Context:submitPolyLineReverse(TranMat, points)
  strokePath(self, TranMat, points, #points, 1, -1)
end

-- A trace's copies are recorded and laid over the figure in one go; the handheld has no
-- transparency, so the opacity only decides whether they show at all.
local function newRecorder(gc)
  local recorder = { calls = {} }
  setmetatable(recorder, { __index = function(t, key)
    if key == "getStringWidth" or key == "getStringHeight" then
      return function(_, ...) return gc[key](gc, ...) end
    end
    return function(_, ...)
      t.calls[#t.calls + 1] = { key, { ... }, select("#", ...) }
    end
  end })
  return recorder
end
function Context:createAuxiliaryContext()
  return Context.new(newRecorder(self.gc))
end
function Context:drawAuxiliaryContext(aux, opacity)
  if (tonumber(opacity) or 1) <= 0 then return end
  for _, call in ipairs(aux.gc.calls) do
    local method = self.gc[call[1]]
    if method then method(self.gc, unpack(call[2], 1, call[3])) end
  end
end

-- The objects' drawing helpers. Colours are {red, green, blue}; positions are world points.
function drawPoint(TranMat, ctx, x, y, size, colour, draggable)
  if not isFiniteNumber(x) or not isFiniteNumber(y) then return end
  local p = TranMat:apply(x, y)
  local r = 2 + 2 * (tonumber(size) or 1)
  ctx:setColorRGB(colour[1], colour[2], colour[3])
  ctx:fillArc(p.x - r, p.y - r, 2 * r, 2 * r, 0, 360)
  if draggable then
    ctx:setPen("thin", "smooth")
    ctx:drawArc(p.x - r - 3, p.y - r - 3, 2 * r + 6, 2 * r + 6, 0, 360)
  end
end

function drawString(wrld, TranMat, ctx, x, y, text, size, colour)
  if not isFiniteNumber(x) or not isFiniteNumber(y) then return end
  local p = TranMat:apply(x, y)
  ctx:setColorRGB(colour[1], colour[2], colour[3])
  ctx:drawString(tostring(text), p.x + 4, p.y - 4, "bottom")
end

local function drawArrowHead(ctx, a, b)
  local dx, dy = b.x - a.x, b.y - a.y
  local n = math.sqrt(dx * dx + dy * dy)
  if n == 0 then return end
  dx, dy = dx / n, dy / n
  local s = 8
  ctx:fillPolygon({ b.x, b.y, b.x - s * dx + s * 0.4 * dy, b.y - s * dy - s * 0.4 * dx,
                    b.x - s * dx - s * 0.4 * dy, b.y - s * dy + s * 0.4 * dx, b.x, b.y })
end

function drawLine(TranMat, ctx, x1, y1, x2, y2, colour, width, arrow, style)
  if not (isFiniteNumber(x1) and isFiniteNumber(y1) and isFiniteNumber(x2) and
          isFiniteNumber(y2)) then return end
  local a, b = TranMat:apply(x1, y1), TranMat:apply(x2, y2)
  setPen(ctx, colour, width, style)
  ctx:drawLine(a.x, a.y, b.x, b.y)
  if arrow and arrow ~= 0 and arrow ~= false then drawArrowHead(ctx, a, b) end
end

-- The points of the line A x + B y + C = 0 where it leaves the world box; nil when it misses.
local function infiniteLineEnds(wrld, A, B, C)
  if not (isFiniteNumber(A) and isFiniteNumber(B) and isFiniteNumber(C)) then return nil end
  if A == 0 and B == 0 then return nil end
  if B ~= 0 then
    return Point(wrld.left, -(A * wrld.left + C) / B), Point(wrld.right, -(A * wrld.right + C) / B)
  end
  return Point(-C / A, wrld.bottom), Point(-C / A, wrld.top)
end

function drawInfiniteLine(wrld, TranMat, ctx, A, B, C, colour, width, style)
  local p, q = infiniteLineEnds(wrld, A, B, C)
  if p then drawLine(TranMat, ctx, p.x, p.y, q.x, q.y, colour, width, false, style) end
end

-- An infinite line needs no room of its own: its point nearest the origin is enough.
function iLineExtend(wrld, A, B, C)
  if not (isFiniteNumber(A) and isFiniteNumber(B) and isFiniteNumber(C)) then return end
  local n = A * A + B * B
  if n > 0 then wrld:extend(-A * C / n, -B * C / n) end
end

function drawAxis(wrld, TranMat, InvTranMat, ctx, dx, dy, unused, colour, width, index, units,
                  labels, textColour)
  if index == 0 then
    drawLine(TranMat, ctx, wrld.left, 0, wrld.right, 0, colour, width, false)
  else
    drawLine(TranMat, ctx, 0, wrld.bottom, 0, wrld.top, colour, width, false)
  end
end

function drawCircle(TranMat, ctx, x, y, r, filled, colour, fillColour, width, style)
  if not (isFiniteNumber(x) and isFiniteNumber(y) and isFiniteNumber(r)) then return end
  local p, s = TranMat:apply(x, y), math.abs(r) * TranMat:scale()
  if filled then
    ctx:setColorRGB(fillColour[1], fillColour[2], fillColour[3])
    ctx:fillArc(p.x - s, p.y - s, 2 * s, 2 * s, 0, 360)
  end
  setPen(ctx, colour, width, style)
  ctx:drawArc(p.x - s, p.y - s, 2 * s, 2 * s, 0, 360)
end

-- A x^2 + B x y + C y^2 + D x + E y + F = 0, sampled by columns; a column without roots ends
-- a run, so that a hyperbola's branches are never joined across their gap.
function drawConic(wrld, TranMat, ctx, A, B, C, D, E, F, colour, width, style)
  local n, upper, lower = 200, nil, nil
  local function flush()
    if upper and #upper >= 2 then
      ctx:submitStroke(colour, width, style)
      ctx:submitBeginPath()
      ctx:submitPolyLine(TranMat, upper)
      ctx:submitBeginPath()
      ctx:submitPolyLine(TranMat, lower)
    end
    upper, lower = nil, nil
  end
  for i = 0, n do
    local x = mix(wrld.left, wrld.right, i / n)
    local qa, qb, qc = C, B * x + E, A * x * x + D * x + F
    local yu, yl = 0 / 0, 0 / 0
    if qa == 0 then
      if qb ~= 0 then yu = -qc / qb; yl = yu end
    else
      local disc = qb * qb - 4 * qa * qc
      if disc >= 0 then
        local root = math.sqrt(disc)
        yu, yl = (-qb + root) / (2 * qa), (-qb - root) / (2 * qa)
      end
    end
    if isFiniteNumber(yu) and isFiniteNumber(yl) then
      if not upper then upper, lower = {}, {} end
      upper[#upper + 1] = Point(x, yu)
      lower[#lower + 1] = Point(x, yl)
    else
      flush()
    end
  end
  flush()
end

-- The parameter at u of 0..1 along start..end; an unbounded range is walked through
-- t = tan(s) over the angles of its ends, so that every sample inside it is finite.
local function curveParameter(start, finish, u)
  if isFiniteNumber(start) and isFiniteNumber(finish) then return mix(start, finish, u) end
  if start ~= start or finish ~= finish then return 0 / 0 end
  if (u == 0 and not isFiniteNumber(start)) or (u == 1 and not isFiniteNumber(finish)) then
    return 0 / 0
  end
  return math.tan(mix(math.atan(start), math.atan(finish), u))
end

-- The samples of (fx(t), fy(t)) in runs of finite places; a sample that is no number ends a run.
local function strokeCurve(TranMat, ctx, fx, fy, parameter, colour, width, style)
  local run = {}
  local function flush()
    if #run >= 2 then
      ctx:submitStroke(colour, width, style)
      ctx:submitBeginPath()
      ctx:submitPolyLine(TranMat, run)
    end
    run = {}
  end
  for i = 0, 200 do
    local t = parameter(i / 200)
    local x, y = fx(t), fy(t)
    if isFiniteNumber(t) and isFiniteNumber(x) and isFiniteNumber(y) then
      run[#run + 1] = Point(x, y)
    else
      flush()
    end
  end
  flush()
end

-- y = f(x) over the part of from..to inside the world, or over the world's width without one.
function drawFunction(wrld, TranMat, ctx, f, from, to, colour, width, style)
  local lo, hi = math.max(from, wrld.left), math.min(to, wrld.right)
  if not (lo < hi) then lo, hi = wrld.left, wrld.right end
  strokeCurve(TranMat, ctx, function(x) return x end, f,
              function(u) return mix(lo, hi, u) end, colour, width, style)
end

function drawCurve(TranMat, ctx, fx, fy, start, finish, colour, width, style)
  strokeCurve(TranMat, ctx, fx, fy, function(u) return curveParameter(start, finish, u) end,
              colour, width, style)
end

-- Only finite places extend the world.
function addCurveBounds(wrld, fx, fy, start, finish)
  for i = 0, 50 do
    local t = curveParameter(start, finish, i / 50)
    if isFiniteNumber(t) then
      local x, y = fx(t), fy(t)
      if isFiniteNumber(x) and isFiniteNumber(y) then wrld:extend(x, y) end
    end
  end
end

function addFunctionBounds(wrld, f, start, finish)
  addCurveBounds(wrld, function(x) return x end, f, start, finish)
end

-- The path parameters of a handle at world (x, y), as the draggable points on paths use them.
function parameterOnSegment(x, y, x1, y1, x2, y2)
  local dx, dy = x2 - x1, y2 - y1
  local n = dx * dx + dy * dy
  if n == 0 then return 0 end
  return ((x - x1) * dx + (y - y1) * dy) / n
end
-- The line A x + B y + C = 0 runs along (B, -A) from its point nearest the origin.
function parameterOnLine(x, y, A, B, C)
  local n = A * A + B * B
  if n == 0 then return 0 end
  local px, py = -A * C / n, -B * C / n
  return ((x - px) * B - (y - py) * A) / math.sqrt(n)
end
function parameterOnCircle(x, y, cx, cy)
  return math.atan2(y - cy, x - cx)
end
function parameterOnFunction(x, y)
  return x
end
-- The parameter in start..end whose point is nearest, sampled then refined.
local function nearestParameter(x, y, fx, fy, startT, endT)
  local best, bestD, n = startT, math.huge, 200
  for i = 0, n do
    local t = mix(startT, endT, i / n)
    local px, py = fx(t), fy(t)
    local d = (px - x) ^ 2 + (py - y) ^ 2
    if d < bestD then best, bestD = t, d end
  end
  local step = (endT - startT) / n
  for _ = 1, 40 do
    step = step / 2
    for _, t in ipairs({ best - step, best + step }) do
      if t >= math.min(startT, endT) and t <= math.max(startT, endT) then
        local d = (fx(t) - x) ^ 2 + (fy(t) - y) ^ 2
        if d < bestD then best, bestD = t, d end
      end
    end
  end
  return best
end
function parameterOnConic(x, y, A, B, C, D, E, F, fx, fy)
  return nearestParameter(x, y, fx, fy, -math.pi, math.pi)
end
function parameterOnCurve(x, y, fx, fy, startT, endT)
  return nearestParameter(x, y, fx, fy, startT, endT)
end

-- The value behind each control-array entry: the text it shows, or its number.
local ObjValue = {}
ObjValue.__index = ObjValue
local function newObjValue(entry)
  local text = entry.value
  if type(text) == "number" then text = string.format("%.15g", text) end
  return setmetatable({ entry = entry, text = tostring(text or ""),
                        number = tonumber(entry.value) or 0, visible = true }, ObjValue)
end
function ObjValue:getText()
  return self.text
end
function ObjValue:setText(text)
  self.text = tostring(text)
  if self.editor then self.editor:setText(self.text) end
  return self.text
end
function ObjValue:getValue()
  return self.number
end
-- A slider's value stays within its range.
function ObjValue:setValue(value)
  local e = self.entry
  value = tonumber(value) or self.number
  if e.min and value < e.min then value = e.min end
  if e.max and value > e.max then value = e.max end
  self.number = value
  return value
end
-- What the app shows for the entry: a button-controlled read-out only once revealed.
function ObjValue:shownText()
  if self.entry.type == "buttonControlledOutput" and not self.entry.outputVisible then return "" end
  return self.text
end

local function setPos(control, sx, sy)
  control.sx, control.sy = sx, sy
end

local function controlsReady()
  return type(controlArray) == "table"
end

-- Every entry gets its objValue once, and each drag handle its setPos.
function makeControls()
  if not controlsReady() then return end
  for _, entry in ipairs(controlArray) do
    if not entry.objValue then entry.objValue = newObjValue(entry) end
    if entry.type == "dragHandle" then entry.setPos = entry.setPos or setPos end
    if entry.type == "slider" and entry.playing == nil then entry.playing = false end
    if handheld and (entry.type == "textInput" or entry.type == "functionTextInput") and
       not entry.objValue.editor and D2Editor then
      local editor = D2Editor.newRichText()
      editor:setText(entry.objValue.text)
      entry.objValue.editor = editor
      local value = entry.objValue
      editor:registerFilter({ enterKey = function()
        value.text = editor:getText()
        onAnimate()
        return true
      end })
    end
  end
end

-- Reads a text box's edited text into its objValue.
local function readEditors()
  if not controlsReady() then return end
  for _, entry in ipairs(controlArray) do
    local editor = entry.objValue and entry.objValue.editor
    if editor then entry.objValue.text = editor:getText() or entry.objValue.text end
  end
end

local function screenBox()
  return { width = platform.window:width(), height = platform.window:height() }
end

local function invalidate()
  if platform.window and platform.window.invalidate then platform.window:invalidate() end
end

-- The update cycle: inputs into variables, the figure, the world, the read-outs, the drawing.
local function update(readInputs, refit)
  local g = commonGlobal
  makeControls()
  readEditors()
  if readInputs and updateInputs then updateInputs() end
  if computeGeometry then computeGeometry() end
  if refit or FIXED_BOUNDS ~= 1 or not g.world then
    g.screenBox = g.screenBox or screenBox()
    g.world = computeWorld()
    g.world2Screen, g.screen2World = makeTransforms(g.world, g.screenBox)
  end
  if updateOutputs then updateOutputs() end
  invalidate()
end

function doFullUpdate(world, screenBox, canvas, context, world2Screen, screen2World)
  update(true, false)
end

-- The world stays while a control moves, so that a dragged handle stays under the pen.
function doMoveUpdate(world, screenBox, canvas, context, world2Screen, screen2World)
  if not commonGlobal.world then return update(true, false) end
  makeControls()
  readEditors()
  if updateInputs then updateInputs() end
  if computeGeometry then computeGeometry() end
  if updateOutputs then updateOutputs() end
  invalidate()
end

function onAnimate()
  doFullUpdate(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas,
               commonGlobal.context, commonGlobal.world2Screen, commonGlobal.screen2World)
end

function onDragHandleMove()
  doMoveUpdate(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas,
               commonGlobal.context, commonGlobal.world2Screen, commonGlobal.screen2World)
end

-- A playing slider's step sets its variable itself: its value is found as the global the step
-- changed, and the inputs are not read back over it.
local function numericGlobals()
  local values = {}
  for name, value in pairs(_G) do
    if type(value) == "number" then values[name] = value end
  end
  return values
end
function stepSlider(entry)
  if type(entry.increment) ~= "function" then return end
  local before = numericGlobals()
  entry.increment()
  for name, value in pairs(_G) do
    if type(value) == "number" and before[name] ~= nil and before[name] ~= value and
       not name:match("IntervalDirection$") then
      entry.objValue.number = value
    end
  end
  update(false, false)
end

-- One tick of the clock: every playing slider steps.
function onTick()
  if not controlsReady() then return end
  for _, entry in ipairs(controlArray) do
    if entry.type == "slider" and entry.playing then stepSlider(entry) end
  end
end

-- A press on an entry's button, as the handheld's pen or a test gives it.
function pressControl(index, which)
  local entry = controlArray[index]
  if not entry then return end
  if entry.type == "randomButton" then
    if init then init() end
  elseif entry.type == "buttonControlledOutput" then
    entry.outputVisible = not entry.outputVisible
    invalidate()
  elseif entry.type == "media" then
    local step = entry[which or "increment"]
    if type(step) == "function" then step() end
  elseif entry.type == "advanceButton" then
    if type(entry.increment) == "function" then entry.increment() end
  elseif entry.type == "slider" then
    entry.playing = not entry.playing
    if handheld and timer then
      if entry.playing then timer.start(0.1) end
    end
  end
end

-- The drag handle under the pen, in screen pixels.
local function handleAt(sx, sy)
  local g = commonGlobal
  if not controlsReady() or not g.world2Screen then return nil end
  for index, entry in ipairs(controlArray) do
    if entry.type == "dragHandle" and isFiniteNumber(entry.x) and isFiniteNumber(entry.y) then
      local p = g.world2Screen:apply(entry.x, entry.y)
      if (p.x - sx) ^ 2 + (p.y - sy) ^ 2 <= 100 then return index end
    end
  end
  return nil
end

function startDrag(sx, sy)
  commonGlobal.currentDraggable = handleAt(sx, sy)
  return commonGlobal.currentDraggable
end
function moveDrag(sx, sy)
  local entry = commonGlobal.currentDraggable and controlArray[commonGlobal.currentDraggable]
  if entry and entry.onMove then entry.onMove(entry, sx, sy) end
end
function endDrag()
  if commonGlobal.currentDraggable then
    commonGlobal.currentDraggable = nil
    onAnimate()
  end
end

-- The program's start: its controls, then its own init.
local started = false
function startApp()
  if started then return end
  started = true
  if addControls then addControls() end
  makeControls()
  commonGlobal.screenBox = screenBox()
  if init then init() end
end

local function drawControls(gc)
  if not controlsReady() then return end
  local y = 2
  gc:setFont("sansserif", "r", 9)
  for _, entry in ipairs(controlArray) do
    local value = entry.objValue
    if entry.type ~= "dragHandle" and entry.type ~= "randomButton" and value then
      gc:setColorRGB(0, 0, 0)
      gc:drawString(tostring(entry.label or "") .. " " .. value:shownText(), 2, y, "top")
      y = y + 12
    end
  end
end

if handheld then
  function on.construction()
    startApp()
  end
  function on.resize(w, h)
    startApp()
    commonGlobal.screenBox = { width = w, height = h }
    commonGlobal.world = nil
    onAnimate()
  end
  function on.paint(gc)
    startApp()
    local g = commonGlobal
    local box = g.screenBox or screenBox()
    local background = BACKGROUND_COLOR or { 255, 255, 255 }
    gc:setColorRGB(background[1], background[2], background[3])
    gc:fillRect(0, 0, box.width, box.height)
    if g.world2Screen and drawShapes then
      g.context = Context.new(gc)
      drawShapes(g.world2Screen, g.screen2World, g.world, g.context)
    end
    drawControls(gc)
  end
  function on.mouseDown(x, y)
    startDrag(x, y)
  end
  function on.mouseMove(x, y)
    moveDrag(x, y)
  end
  function on.mouseUp(x, y)
    endDrag()
  end
  function on.timer()
    onTick()
  end
else
  -- A stand-in screen: the context draws nothing, so a test can run drawShapes too.
  commonGlobal.context = Context.new(standInGC)
  commonGlobal.canvas = standInGC
  commonGlobal.screenBox = { width = STANDIN_SCREEN.width, height = STANDIN_SCREEN.height }
  function drawStandIn()
    local g = commonGlobal
    if g.world2Screen and drawShapes then
      drawShapes(g.world2Screen, g.screen2World, g.world, g.context)
    end
    return standInGC.calls
  end
end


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
