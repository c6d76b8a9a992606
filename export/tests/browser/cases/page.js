// The page itself: the runtime's start-up, the canvas, its background, a resize and the title.
'use strict';

module.exports = async ({ page, values, shotPath }) => {
  values.started = await page.evaluate(
      () => commonGlobal.canvas !== null && commonGlobal.world2Screen !== null);
  values.draggable = await page.evaluate(() => commonGlobal.currentDraggable);
  const size = await page.evaluate(() => {
    const canvas = document.getElementById('display');
    return [canvas.width, canvas.height];
  });
  values.width = size[0];
  values.height = size[1];

  // The colour a person sees, read from a screenshot of the canvas just inside its border.
  const canvas = await page.$('#display');
  const shot = await canvas.screenshot(shotPath ? { path: shotPath } : {});
  values.corner = await page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const board = document.createElement('canvas');
    board.width = image.width;
    board.height = image.height;
    const g = board.getContext('2d');
    g.drawImage(image, 0, 0);
    return Array.from(g.getImageData(3, 3, 1, 1).data);
  }, shot.toString('base64'));

  await page.evaluate(() => {
    window.__resized = 0;
    const original = window.onResize;
    window.onResize = function() {
      ++window.__resized;
      return original.apply(this, arguments);
    };
  });
  await page.setViewportSize({ width: 700, height: 500 });
  await page.waitForFunction(() => window.__resized > 0);
  values.resized = await page.evaluate(() => window.__resized);

  values.title = await page.title();
  values.heading = await page.evaluate(() => document.querySelector('h1').textContent);
  values.injected = await page.evaluate(() => typeof window.__x);
};
