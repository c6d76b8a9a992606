// A figure with a trace of one point: the colour at each world position the page lists in
// __tracePositions and at __traceBlank, the stepped variable (named by __traceVariable) after
// drawing, and how many positions the point trace holds before and after the variable moves.
'use strict';

module.exports = async ({ page, values }) => {
  Object.assign(values, await page.evaluate(() => {
    const read = ([x, y]) => {
      const p = commonGlobal.world2Screen.apply(x, y);
      return Array.from(
          commonGlobal.context.getImageData(Math.round(p.x), Math.round(p.y), 1, 1).data);
    };
    const result = {
      pixels: __tracePositions.map(read),
      blankPixel: read(__traceBlank),
      variable: window[__traceVariable],
      recordedBefore: interactiveTraces[0].points.length,
    };
    window[__traceVariable] = 1.5;
    onAnimate();
    window[__traceVariable] = -1.5;
    onAnimate();
    result.recordedAfter = interactiveTraces[0].points.length;
    return result;
  }));
};
