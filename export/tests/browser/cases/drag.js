// Drags with the mouse as a person does, as the page's __drags list them: from the handle of
// that index in dragHandlesList (or from a canvas pixel [x, y]), through the moves with the
// button held, released after the last, then the moves in "after" with the button up. A move is
// [dx, dy] pixels from the start, {x, y} a canvas pixel or {wx, wy} a world point, one mouse
// move each. values.before and values.dragN hold what the page's
// __read() answers before the first and after each drag; values.startN the drag's start pixel.
'use strict';

module.exports = async ({ page, values, shotPath }) => {
  const drags = await page.evaluate(() => window.__drags || []);
  const origin = await page.evaluate(() => {
    const r = document.getElementById('display').getBoundingClientRect();
    return [r.left, r.top];
  });
  values.before = await page.evaluate(() => window.__read());
  let n = 0;
  for (const drag of drags) {
    const start = typeof drag.from === 'number'
        ? await page.evaluate((i) => {
            const h = dragHandlesList[i], p = commonGlobal.world2Screen.apply(h.x, h.y);
            return [p.x, p.y];
          }, drag.from)
        : drag.from;
    const at = async (move) => {
      if (Array.isArray(move)) return [origin[0] + start[0] + move[0], origin[1] + start[1] + move[1]];
      if (move.wx !== undefined) {
        move = await page.evaluate(([x, y]) => commonGlobal.world2Screen.apply(x, y), [move.wx, move.wy]);
      }
      return [origin[0] + move.x, origin[1] + move.y];
    };
    await page.mouse.move(...(await at([0, 0])));
    await page.mouse.down();
    for (const move of drag.moves) await page.mouse.move(...(await at(move)));
    await page.mouse.up();
    for (const move of drag.after || []) await page.mouse.move(...(await at(move)));
    values['start' + n] = start;
    values['drag' + n] = await page.evaluate(() => window.__read());
    ++n;
  }
  if (shotPath) await page.screenshot({ path: shotPath });
};
