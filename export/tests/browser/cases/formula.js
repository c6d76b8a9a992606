// A typeset formula: the last texts the canvas drew (__textCount of them), the widths the browser
// measures for them and for X and both signs at the formula's font, the formula's anchor on the
// screen, and the box of the pixels that change when the formula is hidden (its visibility
// variable, named in __visibility, set below 0).
'use strict';

module.exports = async ({ page, values }) => {
  Object.assign(values, await page.evaluate(() => {
    const g = commonGlobal;
    const grab = () => g.context.getImageData(0, 0, g.canvas.width, g.canvas.height).data;
    const texts = window.__canvasCalls.filter((c) => c[0] === 'fillText').slice(-__textCount);
    g.context.save();
    g.context.font = __font;
    const widths = {};
    for (const t of texts.map((c) => c[1]).concat(['X', '\u03a3', '\u222b']))
      widths[t] = g.context.measureText(t).width;
    g.context.restore();
    const anchor = g.world2Screen.apply(__anchor[0], __anchor[1]);
    const shown = grab();
    window[__visibility] = -1;
    doFullUpdate();
    const hidden = grab();
    const box = { count: 0, left: 1e9, top: 1e9, right: -1e9, bottom: -1e9 };
    for (let i = 0; i < shown.length; i += 4) {
      if (shown[i] === hidden[i] && shown[i + 1] === hidden[i + 1] && shown[i + 2] === hidden[i + 2] &&
          shown[i + 3] === hidden[i + 3])
        continue;
      const x = (i / 4) % g.canvas.width, y = Math.floor(i / 4 / g.canvas.width);
      box.count++;
      box.left = Math.min(box.left, x);
      box.right = Math.max(box.right, x);
      box.top = Math.min(box.top, y);
      box.bottom = Math.max(box.bottom, y);
    }
    return {
      texts: texts.map((c) => c[1]),
      textX: texts.map((c) => c[2]),
      textY: texts.map((c) => c[3]),
      widths: texts.map((c) => c[1]).concat(['X', '\u03a3', '\u222b']).map((t) => widths[t]),
      anchor: [anchor.x, anchor.y],
      box: [box.count, box.left, box.top, box.right, box.bottom]
    };
  }));
};
