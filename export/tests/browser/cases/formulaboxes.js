// The boxes of the typeset formulas of a page, in canvas pixels: the formula canvases' calls
// wrapped, the figure drawn once, and the union of each call's texts (measured at their fonts,
// as tall as the font's pixel size), lines and brackets kept by colour; with the screen points of
// the figure points in __anchors; a screenshot when asked.
'use strict';

module.exports = async ({ page, values, shotPath }) => {
  Object.assign(values, await page.evaluate(() => {
    const g = commonGlobal;
    const boxes = {};
    const grow = (colour, x1, y1, x2, y2) => {
      const b = boxes[colour] || (boxes[colour] = [Infinity, Infinity, -Infinity, -Infinity]);
      b[0] = Math.min(b[0], x1, x2);
      b[1] = Math.min(b[1], y1, y2);
      b[2] = Math.max(b[2], x1, x2);
      b[3] = Math.max(b[3], y1, y2);
    };
    const boxed = (name, box) => {
      const original = window[name];
      window[name] = function(TranMat, ctx, ox, oy, ...rest) {
        const o = TranMat.apply(ox, oy);
        box(o, ctx, ...rest);
        return original.apply(this, arguments);
      };
    };
    boxed('drawScreenStringOffset', (o, ctx, x, y, text, colour, font) => {
      ctx.save();
      ctx.font = font;
      const width = ctx.measureText(String(text)).width;
      ctx.restore();
      grow(colour, o.x + x, o.y + y, o.x + x + width, o.y + y + Number(/(\d+)px/.exec(font)[1]));
    });
    for (const name of ['drawScreenLineOffset', 'drawParenthesisOffset', 'drawCurlyBracketOffset'])
      boxed(name, (o, ctx, x1, y1, x2, y2, colour) => grow(colour, o.x + x1, o.y + y1, o.x + x2, o.y + y2));
    doFullUpdate();
    return {
      boxes,
      anchors: __anchors.map((p) => {
        const s = g.world2Screen.apply(p[0], p[1]);
        return [s.x, s.y];
      })
    };
  }));
  if (shotPath) await page.screenshot({ path: shotPath });
};
