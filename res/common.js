// Runtime of the exported HTML5 apps: the world box and its transforms, drawing helpers, the
// canvas's handlers, the update cycle and the helpers the controls and read-outs call.
// It follows the generated program in the same script element, whose top level already builds
// points, circles and traces: everything reached from there is a hoisted function declaration.

var InteractiveTraceArrayMax = 1000;
var simulationOn = false;
var clockInterval = null;
var RKStepInfo = new RungeKuttaStepInfo(0, 1, 64);
var commonGlobal = {
  currentDraggable: null,
  world: null,
  screenBox: null,
  canvas: null,
  context: null,
  world2Screen: null,
  screen2World: null,
  lastMouse: null,
  tracing: 0
};

function Point(x, y) {
  this.x = x;
  this.y = y;
}

// A drag handle: its position in the world and its diameter on the screen in pixels.
function Circle(x, y, size) {
  this.x = x;
  this.y = y;
  this.size = size;
}

function isFiniteNumber(v) {
  return typeof v === 'number' && isFinite(v);
}

// A box that grows to hold every point it is given; empty until the first.
function BoundingBox() {
  this.left = Infinity;
  this.right = -Infinity;
  this.bottom = Infinity;
  this.top = -Infinity;
}
BoundingBox.prototype.extend = function(x, y) {
  if (!isFiniteNumber(x) || !isFiniteNumber(y)) return;
  if (x < this.left) this.left = x;
  if (x > this.right) this.right = x;
  if (y < this.bottom) this.bottom = y;
  if (y > this.top) this.top = y;
};
BoundingBox.prototype.Extend = BoundingBox.prototype.extend;
BoundingBox.prototype.isEmpty = function() {
  return !(this.left <= this.right && this.bottom <= this.top);
};

// An affine map (x, y) -> (a x + c y + e, b x + d y + f).
function Transform(a, b, c, d, e, f) {
  this.a = a;
  this.b = b;
  this.c = c;
  this.d = d;
  this.e = e;
  this.f = f;
}
Transform.prototype.apply = function(x, y) {
  return new Point(this.a * x + this.c * y + this.e, this.b * x + this.d * y + this.f);
};
Transform.prototype.scale = function() {
  return Math.sqrt(Math.abs(this.a * this.d - this.b * this.c));
};

// The world box shown in the canvas; FIXED_ASPECT_RATIO keeps its units square.
function makeTransforms(world, screenBox) {
  var w = world.right - world.left, h = world.top - world.bottom;
  if (!(w > 0)) w = 1;
  if (!(h > 0)) h = 1;
  var sx = screenBox.width / w, sy = screenBox.height / h;
  if (typeof FIXED_ASPECT_RATIO !== 'undefined' && FIXED_ASPECT_RATIO == 1) {
    var s = Math.min(sx, sy);
    sx = s;
    sy = s;
  }
  var cx = (world.left + world.right) / 2, cy = (world.bottom + world.top) / 2;
  var e = screenBox.width / 2 - sx * cx, f = screenBox.height / 2 + sy * cy;
  var toScreen = new Transform(sx, 0, 0, -sy, e, f);
  var toWorld = new Transform(1 / sx, 0, 0, -1 / sy, -e / sx, f / sy);
  return [toScreen, toWorld];
}

// x mapped linearly from a..b onto u..v: how the programs sample an arc's parameter.
function lerp(a, b, u, v, x) {
  return b === a ? u : u + (v - u) * (x - a) / (b - a);
}

function mix(from, to, t) {
  return from + (to - from) * t;
}

// Powers as the exported expressions mean them: an odd root of a negative base stays real.
function safePow(base, exponent) {
  if (base < 0 && exponent !== Math.round(exponent)) {
    var inverse = 1 / exponent, n = Math.round(inverse);
    if (Math.abs(inverse - n) < 1e-12 && n % 2 !== 0) return -Math.pow(-base, exponent);
  }
  return Math.pow(base, exponent);
}

function sign(x) {
  return x > 0 ? 1 : (x < 0 ? -1 : 0);
}
function Sgn(x) {
  return sign(x);
}

// An infix power "a^b" in a typed function becomes safePow(a,b).
function ReplaceInfixPower(text) {
  var s = String(text);
  var guard = 0;
  while (s.indexOf('^') >= 0 && guard++ < 100) {
    var i = s.lastIndexOf('^');
    var l = i - 1, depth = 0;
    while (l >= 0 && s[l] === ' ') --l;
    var end = l + 1;
    if (s[l] === ')') {
      for (; l >= 0; --l) {
        if (s[l] === ')') ++depth;
        else if (s[l] === '(' && --depth === 0) break;
      }
      while (l > 0 && /[A-Za-z0-9_.]/.test(s[l - 1])) --l;
    } else {
      while (l > 0 && /[A-Za-z0-9_.]/.test(s[l - 1])) --l;
    }
    var r = i + 1;
    while (r < s.length && s[r] === ' ') ++r;
    var start = r;
    if (s[r] === '-' || s[r] === '+') ++r;
    if (s[r] === '(') {
      for (depth = 0; r < s.length; ++r) {
        if (s[r] === '(') ++depth;
        else if (s[r] === ')' && --depth === 0) break;
      }
      ++r;
    } else {
      while (r < s.length && /[A-Za-z0-9_.]/.test(s[r])) ++r;
      if (s[r] === '(') {
        for (depth = 0; r < s.length; ++r) {
          if (s[r] === '(') ++depth;
          else if (s[r] === ')' && --depth === 0) break;
        }
        ++r;
      }
    }
    // A power without its base or exponent is no formula, though safePow(x,) would compile.
    var base = s.substring(l, end), exponent = s.substring(start, r);
    if (!/[A-Za-z0-9_.)]$/.test(base) || !/[A-Za-z0-9_.)]$/.test(exponent))
      throw new SyntaxError('A power lacks an operand');
    s = s.substring(0, l) + 'safePow(' + base + ',' + exponent + ')' + s.substring(r);
  }
  return s;
}

// Drawing, in world coordinates through TranMat.

function drawPoint(TranMat, ctx, x, y, size, colour, draggable) {
  if (!isFiniteNumber(x) || !isFiniteNumber(y)) return;
  var p = TranMat.apply(x, y);
  ctx.beginPath();
  ctx.arc(p.x, p.y, Math.max(size, 1), 0, Math.PI * 2, false);
  ctx.fillStyle = colour;
  ctx.fill();
  if (draggable) {
    ctx.lineWidth = 1;
    ctx.strokeStyle = colour;
    ctx.beginPath();
    ctx.arc(p.x, p.y, Math.max(size, 1) + 3, 0, Math.PI * 2, false);
    ctx.stroke();
  }
}

function drawLine(TranMat, ctx, x1, y1, x2, y2, colour, width, arrow) {
  if (!isFiniteNumber(x1) || !isFiniteNumber(y1) || !isFiniteNumber(x2) || !isFiniteNumber(y2))
    return;
  var a = TranMat.apply(x1, y1), b = TranMat.apply(x2, y2);
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  ctx.beginPath();
  ctx.moveTo(a.x, a.y);
  ctx.lineTo(b.x, b.y);
  ctx.stroke();
  if (arrow) drawArrowHead(ctx, a, b, colour, width);
}

function drawArrowHead(ctx, a, b, colour, width) {
  var angle = Math.atan2(b.y - a.y, b.x - a.x), length = 6 + 2 * width;
  ctx.fillStyle = colour;
  ctx.beginPath();
  ctx.moveTo(b.x, b.y);
  ctx.lineTo(b.x - length * Math.cos(angle - 0.4), b.y - length * Math.sin(angle - 0.4));
  ctx.lineTo(b.x - length * Math.cos(angle + 0.4), b.y - length * Math.sin(angle + 0.4));
  ctx.closePath();
  ctx.fill();
}

// The points of the line a x + b y + c = 0 where it leaves the world box; null when it misses.
function infiniteLineEnds(wrld, A, B, C) {
  var ends = [];
  if (!isFiniteNumber(A) || !isFiniteNumber(B) || !isFiniteNumber(C) || (A === 0 && B === 0))
    return null;
  if (B !== 0) {
    ends.push(new Point(wrld.left, -(A * wrld.left + C) / B));
    ends.push(new Point(wrld.right, -(A * wrld.right + C) / B));
  } else {
    ends.push(new Point(-C / A, wrld.bottom));
    ends.push(new Point(-C / A, wrld.top));
  }
  return ends;
}

function drawInfiniteLine(wrld, TranMat, ctx, A, B, C, colour, width) {
  var ends = infiniteLineEnds(wrld, A, B, C);
  if (ends) drawLine(TranMat, ctx, ends[0].x, ends[0].y, ends[1].x, ends[1].y, colour, width, false);
}

// An infinite line needs no room of its own: the world is extended by its finite points only.
function iLineExtend(wrld, A, B, C) {
  if (!isFiniteNumber(A) || !isFiniteNumber(B) || !isFiniteNumber(C)) return;
  var n = A * A + B * B;
  if (n > 0) wrld.extend(-A * C / n, -B * C / n);
}

function drawAxis(wrld, TranMat, InvTranMat, ctx, dx, dy, unused, colour, width, index, units,
                  labels, textColour) {
  if (index === 0) drawLine(TranMat, ctx, wrld.left, 0, wrld.right, 0, colour, width, false);
  else drawLine(TranMat, ctx, 0, wrld.bottom, 0, wrld.top, colour, width, false);
}

// The colour comes as its four rgba components, then the line width.
function drawCircle(TranMat, ctx, x, y, r, filled, red, green, blue, alpha, width) {
  if (!isFiniteNumber(x) || !isFiniteNumber(y) || !isFiniteNumber(r)) return;
  var p = TranMat.apply(x, y), s = Math.abs(r) * TranMat.scale();
  var colour = 'rgba(' + red + ', ' + green + ', ' + blue + ', ' + alpha + ')';
  ctx.beginPath();
  ctx.arc(p.x, p.y, s, 0, Math.PI * 2, false);
  if (filled) {
    ctx.fillStyle = colour;
    ctx.fill();
  } else {
    ctx.strokeStyle = colour;
    ctx.lineWidth = width;
    ctx.stroke();
  }
}

function drawConic(wrld, TranMat, ctx, a, b, c, d, e, f, filled, red, green, blue, alpha, width) {
  // Sampled by columns: each x gives the roots of the quadratic in y. A column without roots
  // ends a run, so that the two branches of a hyperbola are never joined across their gap.
  var n = 400, runs = [], upper = null, lower = null;
  for (var i = 0; i <= n; ++i) {
    var x = mix(wrld.left, wrld.right, i / n);
    var qa = c, qb = b * x + e, qc = a * x * x + d * x + f, yu = NaN, yl = NaN;
    if (qa === 0) {
      if (qb !== 0) yu = yl = -qc / qb;
    } else {
      var disc = qb * qb - 4 * qa * qc;
      if (disc >= 0) {
        var root = Math.sqrt(disc);
        yu = (-qb + root) / (2 * qa);
        yl = (-qb - root) / (2 * qa);
      }
    }
    if (!isFiniteNumber(yu) || !isFiniteNumber(yl)) {
      upper = lower = null;
      continue;
    }
    if (!upper) {
      upper = [];
      lower = [];
      runs.push([upper, lower]);
    }
    upper.push(new Point(x, yu));
    lower.push(new Point(x, yl));
  }
  var colour = 'rgba(' + red + ', ' + green + ', ' + blue + ', ' + alpha + ')';
  runs.forEach(function(run) {
    if (run[0].length < 2) return;
    submitBeginPath(ctx);
    if (filled) {
      // The region between the two roots of the run: the inside of an ellipse.
      submitPolyLine(TranMat, ctx, run[0]);
      submitPolyLineReverse(TranMat, ctx, run[1]);
      submitFill(ctx, colour);
      return;
    }
    submitPolyLine(TranMat, ctx, run[0]);
    submitMoveTo(TranMat, ctx, run[1][0]);
    submitPolyLine(TranMat, ctx, run[1]);
    submitStroke(ctx, colour, width);
  });
}

function drawFunction(wrld, TranMat, ctx, f, from, to, colour, width) {
  var lo = Math.max(from, wrld.left), hi = Math.min(to, wrld.right);
  if (!(lo < hi)) {
    lo = wrld.left;
    hi = wrld.right;
  }
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  ctx.beginPath();
  var pen = false;
  for (var i = 0; i <= 200; ++i) {
    var x = mix(lo, hi, i / 200), y = f(x);
    if (!isFiniteNumber(y)) {
      pen = false;
      continue;
    }
    var p = TranMat.apply(x, y);
    if (pen) ctx.lineTo(p.x, p.y);
    else ctx.moveTo(p.x, p.y);
    pen = true;
  }
  ctx.stroke();
}

function drawCurve(TranMat, ctx, fx, fy, start, end, colour, width) {
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  ctx.beginPath();
  var pen = false;
  for (var i = 0; i <= 200; ++i) {
    var t = curveParameter(start, end, i / 200), x = fx(t), y = fy(t);
    if (!isFiniteNumber(x) || !isFiniteNumber(y)) {
      pen = false;
      continue;
    }
    var p = TranMat.apply(x, y);
    if (pen) ctx.lineTo(p.x, p.y);
    else ctx.moveTo(p.x, p.y);
    pen = true;
  }
  ctx.stroke();
}

// The parameter at u of 0..1 along start..end; an unbounded range is walked through
// t = tan(s) over the angles of its ends, so that every sample inside it is finite.
function curveParameter(start, end, u) {
  if (isFiniteNumber(start) && isFiniteNumber(end)) return mix(start, end, u);
  if (start !== start || end !== end) return NaN;
  var a = Math.atan(start), b = Math.atan(end);
  if ((u === 0 && !isFiniteNumber(start)) || (u === 1 && !isFiniteNumber(end))) return NaN;
  return Math.tan(mix(a, b, u));
}

function addFunctionBounds(wrld, f, start, end) {
  addCurveBounds(wrld, function(x) { return x; }, f, start, end);
}

// Only finite places extend the world: an unbounded range gives its samples at finite
// parameters, and a sample that is no number is left out.
function addCurveBounds(wrld, fx, fy, start, end) {
  for (var i = 0; i <= 50; ++i) {
    var t = curveParameter(start, end, i / 50);
    if (!isFiniteNumber(t)) continue;
    var x = fx(t), y = fy(t);
    if (isFiniteNumber(x) && isFiniteNumber(y)) wrld.extend(x, y);
  }
}

function drawString(wrld, TranMat, ctx, x, y, text, size, colour, font) {
  if (!isFiniteNumber(x) || !isFiniteNumber(y)) return;
  var p = TranMat.apply(x, y);
  ctx.font = font || '400 16px sans-serif';
  ctx.fillStyle = colour;
  ctx.fillText(String(text), p.x + size + 2, p.y - size - 2);
}

function drawPicture(TranMat, ctx, image, left, top, right, bottom, opacity, angle) {
  // A picture without image data (or not yet decoded) draws nothing.
  if (!image || !image.complete || !(image.naturalWidth > 0)) return;
  var a = TranMat.apply(left, top), b = TranMat.apply(right, bottom);
  // As the program draws it: the picture turned clockwise on the screen by the angle, then the
  // box around the turned picture stretched over the rectangle, so that it never leaves it.
  var w = image.naturalWidth, h = image.naturalHeight, turn = angle * Math.PI / 180;
  var c = Math.abs(Math.cos(turn)), s = Math.abs(Math.sin(turn));
  ctx.save();
  ctx.globalAlpha = opacity;
  ctx.translate((a.x + b.x) / 2, (a.y + b.y) / 2);
  ctx.scale(Math.abs(b.x - a.x) / (w * c + h * s), Math.abs(b.y - a.y) / (w * s + h * c));
  ctx.rotate(turn);
  ctx.drawImage(image, -w / 2, -h / 2, w, h);
  ctx.restore();
}

function DrawPolygon(ctx, xs, ys, n, filled) {
  if (n < 2) return;
  ctx.beginPath();
  ctx.moveTo(xs[0], ys[0]);
  for (var i = 1; i < n; ++i) ctx.lineTo(xs[i], ys[i]);
  ctx.closePath();
  if (filled) ctx.fill();
  ctx.stroke();
}

function submitBeginPath(ctx) {
  ctx.beginPath();
}
function submitMoveTo(TranMat, ctx, point) {
  var p = TranMat.apply(point.x, point.y);
  ctx.moveTo(p.x, p.y);
}
function submitLineTo(TranMat, ctx, point) {
  var p = TranMat.apply(point.x, point.y);
  ctx.lineTo(p.x, p.y);
}
// A polyline continues the path, so that an arc side joins its polygon's boundary; on an empty
// path its first point starts it.
function submitPolyLine(TranMat, ctx, points) {
  for (var i = 0; i < points.length; ++i) submitLineTo(TranMat, ctx, points[i]);
}
function submitPolyLineReverse(TranMat, ctx, points) {
  for (var i = points.length - 1; i >= 0; --i) submitLineTo(TranMat, ctx, points[i]);
}
function submitStroke(ctx, colour, width) {
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  ctx.stroke();
}
// The colour as red, green, blue and opacity, or as one colour text.
function submitFill(ctx, red, green, blue, opacity) {
  ctx.fillStyle = green === undefined ? red :
      'rgba(' + red + ', ' + green + ', ' + blue + ', ' + opacity + ')';
  ctx.fill();
}
// A trace's copies go to a transparent canvas of the figure's size, laid over the figure at
// once with one opacity; without a page they are drawn into the figure's context itself.
// While a trace steps its variable the point traces record nothing: its positions are not the
// user's.
function submitCreateAux(ctx, opacity) {
  commonGlobal.tracing += 1;
  if (!ctx || !ctx.canvas || typeof document === 'undefined') return ctx;
  var canvas = document.createElement('canvas');
  canvas.width = ctx.canvas.width;
  canvas.height = ctx.canvas.height;
  var aux = canvas.getContext('2d');
  if (ctx.getTransform) aux.setTransform(ctx.getTransform());
  return aux;
}
function submitDrawAux(ctx, aux, opacity) {
  if (commonGlobal.tracing > 0) commonGlobal.tracing -= 1;
  if (!ctx || !aux || aux === ctx || !aux.canvas) return;
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalAlpha = opacity;
  ctx.drawImage(aux.canvas, 0, 0);
  ctx.restore();
}

// The mechanics drawings: forces, torques, masses and spring-damper-actuators.
// A force of components (fx, fy) at (x, y): as the program draws it, an arrow of one screen
// length whatever the force's size, pointing along the force with its tip on the point.
function drawForceArrow(TranMat, ctx, x, y, fx, fy, width, line, fill) {
  if (!isFiniteNumber(x) || !isFiniteNumber(y) || !isFiniteNumber(fx) || !isFiniteNumber(fy))
    return;
  var tip = TranMat.apply(x, y), ahead = TranMat.apply(x + fx, y + fy);
  var dx = ahead.x - tip.x, dy = ahead.y - tip.y, n = Math.sqrt(dx * dx + dy * dy);
  if (!(n > 0)) return;
  var tail = {x: tip.x - 30 * dx / n, y: tip.y - 30 * dy / n};
  ctx.strokeStyle = line;
  ctx.lineWidth = width;
  ctx.beginPath();
  ctx.moveTo(tail.x, tail.y);
  ctx.lineTo(tip.x, tip.y);
  ctx.stroke();
  drawArrowHead(ctx, tail, tip, line, width);
}
function drawAppliedTorque(TranMat, ctx, x1, y1, x2, y2, width, line, fill) {
  var p = TranMat.apply(x1, y1);
  ctx.strokeStyle = line;
  ctx.lineWidth = width;
  ctx.beginPath();
  ctx.arc(p.x, p.y, 12, 0, Math.PI * 1.5, false);
  ctx.stroke();
}
function drawInfiniteLineAppliedTorque(wrld, TranMat, ctx, A, B, C, width, line, fill) {
  var n = A * A + B * B;
  if (n > 0) drawAppliedTorque(TranMat, ctx, -A * C / n, -B * C / n, 0, 0, width, line, fill);
}
function drawMass(TranMat, ctx, x, y, width, line, fill) {
  if (!isFiniteNumber(x) || !isFiniteNumber(y)) return;
  var p = TranMat.apply(x, y);
  ctx.fillStyle = fill;
  ctx.strokeStyle = line;
  ctx.lineWidth = width;
  ctx.beginPath();
  ctx.arc(p.x, p.y, 8, 0, Math.PI * 2, false);
  ctx.fill();
  ctx.stroke();
}
function drawSDA(TranMat, ctx, x1, y1, x2, y2, line, width, spring) {
  drawLine(TranMat, ctx, x1, y1, x2, y2, line, width, false);
}

// The formula canvases' calls, in screen pixels from the offset (ox, oy) of the formula.
function drawScreenLineOffset(TranMat, ctx, ox, oy, x1, y1, x2, y2, colour, width) {
  var o = TranMat.apply(ox, oy);
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  ctx.beginPath();
  ctx.moveTo(o.x + x1, o.y + y1);
  ctx.lineTo(o.x + x2, o.y + y2);
  ctx.stroke();
}
function drawScreenStringOffset(TranMat, ctx, ox, oy, x, y, text, colour, font) {
  var o = TranMat.apply(ox, oy);
  // The layout places the top of each text's box, whose height is the font's pixel size.
  ctx.save();
  ctx.font = font;
  ctx.fillStyle = colour;
  ctx.textBaseline = 'top';
  ctx.fillText(String(text), o.x + x, o.y + y);
  ctx.restore();
}
function drawParenthesisOffset(TranMat, ctx, ox, oy, x2, y2, x1, y1, colour, width) {
  var o = TranMat.apply(ox, oy), h = y2 - y1;
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  ctx.beginPath();
  ctx.moveTo(o.x + x2, o.y + y1);
  ctx.quadraticCurveTo(o.x + x1, o.y + y1 + h / 2, o.x + x2, o.y + y2);
  ctx.stroke();
}
// A brace over the box: two quarter curves meeting in a point at mid-height on the x1 side.
function drawCurlyBracketOffset(TranMat, ctx, ox, oy, x2, y2, x1, y1, colour, width) {
  var o = TranMat.apply(ox, oy), m = (x1 + x2) / 2, h = (y2 - y1) / 2;
  ctx.strokeStyle = colour;
  ctx.lineWidth = width;
  ctx.beginPath();
  ctx.moveTo(o.x + x2, o.y + y1);
  ctx.quadraticCurveTo(o.x + m, o.y + y1, o.x + m, o.y + y1 + h / 2);
  ctx.quadraticCurveTo(o.x + m, o.y + y1 + h, o.x + x1, o.y + y1 + h);
  ctx.quadraticCurveTo(o.x + m, o.y + y1 + h, o.x + m, o.y + y1 + 3 * h / 2);
  ctx.quadraticCurveTo(o.x + m, o.y + y2, o.x + x2, o.y + y2);
  ctx.stroke();
}
function screenTextWidth(ctx, text, font) {
  ctx.font = font;
  return ctx.measureText(String(text)).width;
}

// The traces a point leaves while the app runs; at most max points each.
function interactiveTrace(max, fx, fy, colour) {
  // The program's top level builds its traces before this script has set the maximum.
  this.max = max > 0 ? max : 1000;
  this.fx = fx;
  this.fy = fy;
  this.colour = colour === undefined ? '#000000' : colour;
  this.points = [];
}
interactiveTrace.prototype.add = function() {
  var x = this.fx(), y = this.fy();
  if (!isFiniteNumber(x) || !isFiniteNumber(y)) return;
  this.points.push(new Point(x, y));
  if (this.points.length > this.max) this.points.shift();
};
function AddToTraceArrays() {
  if (typeof interactiveTraces === 'undefined' || commonGlobal.tracing > 0) return;
  for (var i = 0; i < interactiveTraces.length; ++i)
    if (interactiveTraces[i]) interactiveTraces[i].add();
}
function drawInteractiveTraces(TranMat, ctx) {
  if (typeof interactiveTraces === 'undefined') return;
  for (var i = 0; i < interactiveTraces.length; ++i) {
    var trace = interactiveTraces[i];
    if (!trace) continue;
    for (var j = 0; j < trace.points.length; ++j)
      drawPoint(TranMat, ctx, trace.points[j].x, trace.points[j].y, 1, trace.colour, false);
  }
}

// The simulation's integrator: RungeKutta advances the n states y by dt in info.steps equal
// fourth-order steps, f(t, y, dy) filling dy with the derivatives; info keeps the time. A step
// that reaches a value that is no finite number stops the simulation: the states it started
// from come back, and f is called on them again so that the figure shows them.
function RungeKuttaStepInfo(t, steps, maxSteps) {
  this.t = t;
  this.steps = steps > 0 ? steps : 1;
  this.maxSteps = maxSteps > 0 ? maxSteps : this.steps;
}
function RungeKutta(n, f, y, dt, info) {
  var t = info ? info.t : 0;
  var steps = info ? Math.max(1, Math.min(info.steps, info.maxSteps)) : 1;
  var h = dt / steps;
  function add(a, k, scale) {
    var r = new Array(n);
    for (var i = 0; i < n; ++i) r[i] = a[i] + scale * k[i];
    return r;
  }
  function slope(tt, yy) {
    var dy = new Array(n);
    for (var i = 0; i < n; ++i) dy[i] = 0;
    f(tt, yy, dy);
    return dy;
  }
  var start = y.slice(0, n), out = start, finite = true;
  for (var s = 0; s < steps && finite; ++s) {
    var k1 = slope(t, out);
    var k2 = slope(t + h / 2, add(out, k1, h / 2));
    var k3 = slope(t + h / 2, add(out, k2, h / 2));
    var k4 = slope(t + h, add(out, k3, h));
    var next = new Array(n);
    for (var i = 0; i < n; ++i) {
      next[i] = out[i] + h / 6 * (k1[i] + 2 * k2[i] + 2 * k3[i] + k4[i]);
      if (!isFiniteNumber(next[i])) finite = false;
    }
    if (finite) {
      out = next;
      t += h;
    }
  }
  if (!finite) {
    out = start;
    t = info ? info.t : 0;
    simulationOn = false;
  }
  if (info) info.t = t;
  f(t, out, new Array(n));
  return out;
}
// A program that simulates starts its mechanism when the page loads; its clock steps it.
function startSimulation() {
  if (typeof advanceSimulation === 'function') simulationOn = true;
}

// The read-outs' data sets: the values of a simulation against its time, as a table and a graph.
// The program makes one as CreateDataSet(columns, capacity, thinning, keepFirst, digits,
// headings); a full set keeps every other row and from then on takes every other sample, so
// that the whole run stays covered.
function CreateDataSet(columns, capacity, thinning, keepFirst, digits, headings) {
  return new DataSet(columns, capacity, digits, headings);
}
function DataSet(columns, capacity, digits, headings) {
  this.columns = Math.max(2, columns | 0);
  this.capacity = Math.max(2, capacity | 0);
  this.digits = Math.min(21, Math.max(1, digits | 0));
  this.headings = headings || [];
  this.ClearDataSet();
}
DataSet.prototype.AddData = function() {
  var row = Array.prototype.slice.call(arguments, 0, this.columns);
  if (row.length < this.columns || !row.every(isFiniteNumber)) return;
  if (this.samples++ % this.interval !== 0) return;
  this.data.push(row);
  if (this.data.length <= this.capacity) return;
  this.data = this.data.filter(function(r, i) { return i % 2 === 0; });
  this.interval *= 2;
};
DataSet.prototype.ClearDataSet = function() {
  this.data = [];
  this.samples = 0;
  this.interval = 1;
};
// The headings, then one line of tab-separated values a row.
DataSet.prototype.UpdateTable = function(table) {
  if (!table) return;
  var digits = this.digits;
  table.value = [this.headings.join('\t')].concat(this.data.map(function(row) {
    return row.map(function(v) { return v.toPrecision(digits); }).join('\t');
  })).join('\n');
};
// Each value column against the time, over the box of all the values.
DataSet.prototype.DrawGraph = function(canvas, colour, width) {
  if (!canvas || !canvas.getContext || this.data.length < 2) return;
  var g = canvas.getContext('2d'), box = new BoundingBox();
  this.data.forEach(function(row) {
    for (var c = 1; c < row.length; ++c) box.extend(row[0], row[c]);
  });
  var w = box.right - box.left || 1, h = box.top - box.bottom || 1;
  g.clearRect(0, 0, canvas.width, canvas.height);
  g.strokeStyle = colour || '#0000ff';
  g.lineWidth = width || 1;
  for (var c = 1; c < this.columns; ++c) {
    g.beginPath();
    for (var i = 0; i < this.data.length; ++i) {
      var x = (this.data[i][0] - box.left) / w * canvas.width;
      var y = canvas.height - (this.data[i][c] - box.bottom) / h * canvas.height;
      if (i === 0) g.moveTo(x, y);
      else g.lineTo(x, y);
    }
    g.stroke();
  }
};
// Shows or hides the read-out's graph and table together; the button's new face.
function ToggleDataDisplay(data, graph, table) {
  var show = !!table && table.style.display === 'none';
  [graph, table].forEach(function(element) {
    if (element) element.style.display = show ? '' : 'none';
  });
  if (show && data) {
    data.UpdateTable(table);
    data.DrawGraph(graph, '#0000ff', 2);
  }
  return show ? '&#9650;' : '&#9660;';
}

// The sliders' value for a position, and the position for a value.
function rangeVal(slider, range) {
  // A position an animation set stands for the value it was set from, until the user moves it.
  if (slider.vqShownValue !== undefined && slider.value === slider.vqShownPosition)
    return slider.vqShownValue;
  var position = Number(slider.value);
  var lo = Number(slider.min || 0), hi = Number(slider.max || 100);
  var t = hi > lo ? (position - lo) / (hi - lo) : 0;
  return mix(range.x, range.y, t);
}
function correctSlider(slider, range) {
  var value = Number(slider.value);
  if (value < Number(slider.min)) slider.value = slider.min;
  if (value > Number(slider.max)) slider.value = slider.max;
  // The browser snaps the markup's value to the input's hundred steps: until the user moves it,
  // the start position stands for the program's own value of its variable.
  var start = typeof window === 'undefined' ? undefined : window[slider.id.substring(2)];
  if (range && isFiniteNumber(start) && start >= Math.min(range.x, range.y) &&
      start <= Math.max(range.x, range.y)) {
    slider.vqShownPosition = slider.value;
    slider.vqShownValue = start;
  }
}

// The path parameter of a dragged handle at (x, y): the parameter the program places its point
// on the path with. The generated code clamps it to the variable's range or maps the angles.
// A segment runs from its first point (0) to its second (1).
function parameterOnSegment(x, y, x1, y1, x2, y2) {
  var dx = x2 - x1, dy = y2 - y1, n = dx * dx + dy * dy;
  if (!(n > 0)) return 0;
  return ((x - x1) * dx + (y - y1) * dy) / n;
}
// The line A x + B y + C = 0 runs along (B, -A) from its point nearest the origin.
function parameterOnLine(x, y, A, B, C) {
  var n = A * A + B * B;
  if (!(n > 0)) return 0;
  return (B * x - A * y) / Math.sqrt(n);
}
// An angle in (-pi, pi].
function parameterOnCircle(x, y, cx, cy) {
  return Math.atan2(y - cy, x - cx);
}
// A function graph's parameter is the abscissa.
function parameterOnFunction(x, y) {
  return x;
}
// The parameter in start..end whose point (fx(t), fy(t)) is nearest (x, y): the nearest of
// evenly spread samples, then narrowed between its neighbours. An unbounded range is sampled
// as the curves are drawn.
function nearestParameter(x, y, fx, fy, start, end) {
  function distance(t) {
    var dx = fx(t) - x, dy = fy(t) - y, d = dx * dx + dy * dy;
    return isFiniteNumber(d) ? d : Infinity;
  }
  var n = 400, best = 0, bestD = Infinity;
  for (var i = 0; i <= n; ++i) {
    var d = distance(curveParameter(start, end, i / n));
    if (d < bestD) {
      bestD = d;
      best = i;
    }
  }
  if (bestD === Infinity) return isFiniteNumber(start) ? start : 0;
  var lo = curveParameter(start, end, Math.max(0, best - 1) / n);
  var hi = curveParameter(start, end, Math.min(n, best + 1) / n);
  for (var k = 0; k < 100 && hi - lo > 1e-15 * (1 + Math.abs(lo)); ++k) {
    var a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
    if (distance(a) < distance(b)) hi = b;
    else lo = a;
  }
  return (lo + hi) / 2;
}
// The conic's point functions take its angle parameter.
function parameterOnConic(x, y, A, B, C, D, E, F, fx, fy) {
  return nearestParameter(x, y, fx, fy, -Math.PI, Math.PI);
}
function parameterOnCurve(x, y, fx, fy, start, end) {
  return nearestParameter(x, y, fx, fy, start, end);
}

// The update cycle: inputs into variables, the figure, the world, the drawing, the read-outs.
function computeWorld(screenBox, fixedWorld) {
  var world = fixedWorld;
  if (!world || !(typeof FIXED_BOUNDS !== 'undefined' && FIXED_BOUNDS == 1)) {
    world = new BoundingBox();
    setMinBounds(world);
  }
  if (world.isEmpty()) {
    world = new BoundingBox();
    world.extend(-5, -5);
    world.extend(5, 5);
  }
  if (world.right - world.left < 1e-9) {
    world.left -= 1;
    world.right += 1;
  }
  if (world.top - world.bottom < 1e-9) {
    world.bottom -= 1;
    world.top += 1;
  }
  // The figure's own box leaves its outermost points on the canvas's edge: a margin shows them.
  if (world !== fixedWorld && !(typeof FIXED_BOUNDS !== 'undefined' && FIXED_BOUNDS == 1)) {
    var mx = (world.right - world.left) * 0.05, my = (world.top - world.bottom) * 0.05;
    world.left -= mx;
    world.right += mx;
    world.bottom -= my;
    world.top += my;
  }
  return world;
}

function redraw() {
  var g = commonGlobal;
  if (!g.canvas || !g.context) return;
  var ctx = g.context;
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.clearRect(0, 0, g.canvas.width, g.canvas.height);
  ctx.fillStyle = typeof BACKGROUND_COLOR !== 'undefined' ? BACKGROUND_COLOR : '#ffffff';
  ctx.fillRect(0, 0, g.canvas.width, g.canvas.height);
  ctx.restore();
  drawShapes(g.world2Screen, g.screen2World, g.world, ctx);
}

function doFullUpdate(world, screenBox, canvas, context, world2Screen, screen2World) {
  var g = commonGlobal;
  updateInputs();
  computeGeometry();
  if (!(typeof FIXED_BOUNDS !== 'undefined' && FIXED_BOUNDS == 1) || !g.world) {
    g.world = computeWorld(g.screenBox, null);
    var transforms = makeTransforms(g.world, g.screenBox);
    g.world2Screen = transforms[0];
    g.screen2World = transforms[1];
  }
  redraw();
  updateOutputs();
}

// After a control moved: the same cycle, the world following the figure unless it is fixed.
function doMoveUpdate(world, screenBox, canvas, context, world2Screen, screen2World) {
  doFullUpdate(world, screenBox, canvas, context, world2Screen, screen2World);
}

function onAnimate() {
  showSliderValues();
  doMoveUpdate(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas,
               commonGlobal.context, commonGlobal.world2Screen, commonGlobal.screen2World);
}
function onTime() {
  if (simulationOn && typeof advanceSimulation === 'function') advanceSimulation(0.1);
  onAnimate();
}

function setUpCanvas() {
  var g = commonGlobal;
  g.canvas = document.getElementById('display');
  if (!g.canvas || !g.canvas.getContext) return false;
  g.context = g.canvas.getContext('2d');
  g.screenBox = { width: g.canvas.width, height: g.canvas.height };
  g.world = null;
  return true;
}

function load() {
  if (!setUpCanvas()) return;
  init();
  startSimulation();
}

function onResize() {
  if (!commonGlobal.canvas) return;
  commonGlobal.screenBox = { width: commonGlobal.canvas.width, height: commonGlobal.canvas.height };
  commonGlobal.world = null;
  doFullUpdate(commonGlobal.world, commonGlobal.screenBox, commonGlobal.canvas,
               commonGlobal.context, commonGlobal.world2Screen, commonGlobal.screen2World);
}

function mousePoint(event) {
  var rect = commonGlobal.canvas.getBoundingClientRect();
  return new Point(event.clientX - rect.left, event.clientY - rect.top);
}

// Dragging: a press on a handle makes it the current draggable until the button is released,
// also when the release is outside the canvas; a press beside every handle drags nothing.
// Moves outside the canvas are not followed, so the drag rests at its last place inside.
function handleAt(m) {
  var g = commonGlobal;
  if (!g.world2Screen || typeof dragHandlesList === 'undefined') return null;
  var found = null, foundD = Infinity;
  for (var i = 0; i < dragHandlesList.length; ++i) {
    var h = dragHandlesList[i];
    if (!isFiniteNumber(h.x) || !isFiniteNumber(h.y)) continue;
    var p = g.world2Screen.apply(h.x, h.y), r = Math.max((h.size || 0) / 2, 6);
    var d = (p.x - m.x) * (p.x - m.x) + (p.y - m.y) * (p.y - m.y);
    if (d <= r * r && d < foundD) {
      found = i;
      foundD = d;
    }
  }
  return found;
}

function onMouseDownCanvas(event) {
  commonGlobal.currentDraggable = handleAt(mousePoint(event));
  if (commonGlobal.currentDraggable !== null && event.preventDefault) event.preventDefault();
}

function onMouseMoveCanvas(event) {
  var g = commonGlobal;
  if (g.currentDraggable === null || !g.screen2World) return;
  var m = mousePoint(event);
  if (m.x < 0 || m.y < 0 || m.x > g.canvas.width || m.y > g.canvas.height) return;
  var w = g.screen2World.apply(m.x, m.y);
  var h = dragHandlesList[g.currentDraggable];
  h.x = w.x;
  h.y = w.y;
  updateInputsOnMouseMove(false);
  computeGeometry();
  redraw();
  updateOutputs();
}

function onMouseUpCanvas(event) {
  commonGlobal.currentDraggable = null;
}
if (typeof document !== 'undefined') document.addEventListener('mouseup', onMouseUpCanvas, true);

function onKeyPressCanvas(event) {}
function onKeyDownCanvas(event) {}
function onKeyUpCanvas(event) {}

// The control table's fields, checked before the program's handlers read them: a number field
// left empty or holding no number, and a formula that does not compile, go back to their last
// good text marked vqInvalid, so the variable keeps its value and the page raises no error; the
// mark goes with the next good text.
function fieldTextIsGood(field) {
  var text = field.value;
  try {
    // A formula is also called once: one naming what does not exist throws only then.
    if (field.tagName === 'TEXTAREA') {
      new Function('x', 'with(Math){ ' + text + ';}')(0);
      return true;
    }
    if (field.type === 'number') {
      if (text === '' || (field.validity && field.validity.badInput)) return false;
      return isFiniteNumber(Number(text));
    }
    if (String(text).trim() === '') return false;
    new Function('x', 'with(Math){ return ' + ReplaceInfixPower(text) + ';}')(0);
    return true;
  } catch (error) {
    return false;
  }
}
function checkControlField(event) {
  var field = event.target;
  if (!field || !field.closest || !field.closest('#vqInputOutput')) return;
  if (field.tagName !== 'INPUT' && field.tagName !== 'TEXTAREA') return;
  if (field.vqLastGood === undefined) field.vqLastGood = field.defaultValue;
  if (fieldTextIsGood(field)) {
    field.vqLastGood = field.value;
    field.classList.remove('vqInvalid');
  } else {
    field.value = field.vqLastGood;
    field.classList.add('vqInvalid');
  }
}
// A good text typed back into a marked field unmarks it, also when it commits no change.
function unmarkControlField(event) {
  var field = event.target;
  if (field && field.classList && field.classList.contains('vqInvalid') && fieldTextIsGood(field))
    field.classList.remove('vqInvalid');
}
if (typeof document !== 'undefined') {
  document.addEventListener('change', checkControlField, true);
  document.addEventListener('input', unmarkControlField, true);
}

// The animating controls. A step of an animation changes its variable in the program: the range
// inputs are first set to their variables' values, so that the update reads those values back.
// A range input's id is "UI" and its variable's name; its range is the Point "range" and its id.
function showSliderValues() {
  if (typeof document === 'undefined') return;
  var sliders = document.querySelectorAll('#vqInputOutput input[type=range]');
  for (var i = 0; i < sliders.length; ++i) {
    var slider = sliders[i], range = window['range' + slider.id];
    var value = window[slider.id.substring(2)];
    if (!range || !isFiniteNumber(value) || !isFiniteNumber(range.x) || !isFiniteNumber(range.y))
      continue;
    var lo = Number(slider.min), hi = Number(slider.max);
    var t = range.y > range.x ? (value - range.x) / (range.y - range.x) : 0;
    slider.value = String(lo + Math.max(0, Math.min(1, t)) * (hi - lo));
    slider.vqShownPosition = slider.value;
    slider.vqShownValue = value;
  }
}
// A range input moved by hand updates the figure while it moves, not only when let go.
function followRangeInput(event) {
  var field = event.target;
  if (!field || field.type !== 'range' || !field.closest || !field.closest('#vqInputOutput')) return;
  if (typeof field.onchange === 'function') field.onchange();
}
if (typeof document !== 'undefined') document.addEventListener('input', followRangeInput, false);
