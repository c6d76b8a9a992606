// Where drawn edges stand on the canvas against where the page says they should (values.edges):
// each entry of __edges is [outside x, y, inside x, y, edge x, y] in world coordinates; the case
// steps from the outside point towards the inside one a quarter canvas pixel at a time and gives
// the canvas distance from the expected edge to the first step whose pixel is not background
// (negative when that pixel lies before the expected edge), or null when none is, followed by
// the scan's length in canvas pixels.
'use strict';

module.exports = async ({ page, values, shotPath }) => {
  values.edges = await page.evaluate(() => __edges.map(([ox, oy, ix, iy, ex, ey]) => {
    const t = commonGlobal.world2Screen;
    const a = t.apply(ox, oy), b = t.apply(ix, iy), e = t.apply(ex, ey);
    const length = Math.hypot(b.x - a.x, b.y - a.y);
    const ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
    const g = commonGlobal.context;
    for (let s = 0; s <= length; s += 0.25) {
      const x = a.x + ux * s, y = a.y + uy * s;
      const p = g.getImageData(Math.floor(x), Math.floor(y), 1, 1).data;
      if (Math.min(p[0], p[1], p[2]) < 160)
        return [(x - e.x) * ux + (y - e.y) * uy, length];
    }
    return [null, length];
  }));
  if (shotPath) await page.screenshot({ path: shotPath });
};
