// A figure of points: the texts the canvas drew, the markup the page holds and the colour at
// the point the case names in values.point (the program's X and Y names).
'use strict';

module.exports = async ({ page, values }) => {
  values.texts = await page.evaluate(
      () => window.__canvasCalls.filter((c) => c[0] === 'fillText').map((c) => c[1]));
  values.boldElements = await page.evaluate(() => document.querySelectorAll('b').length);
  values.pixel = await page.evaluate(() => {
    const p = commonGlobal.world2Screen.apply(JGOB1X, JGOB1Y);
    return Array.from(commonGlobal.context.getImageData(Math.round(p.x), Math.round(p.y), 1, 1).data);
  });
};
