// The colours at the world positions the page lists in __positions (values.pixels); the page's
// screenshot when one is asked for.
'use strict';

module.exports = async ({ page, values, shotPath }) => {
  values.pixels = await page.evaluate(() => __positions.map(([x, y]) => {
    const p = commonGlobal.world2Screen.apply(x, y);
    return Array.from(commonGlobal.context.getImageData(Math.round(p.x), Math.round(p.y), 1, 1).data);
  }));
  if (shotPath) await page.screenshot({ path: shotPath });
};
