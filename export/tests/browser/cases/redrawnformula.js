// A typeset formula on a full figure: the recorded calls cleared and the figure drawn once more,
// so that the formula's texts are among the first recorded, then read as formula.js reads them.
'use strict';

const formula = require('./formula.js');

module.exports = async ({ page, values }) => {
  await page.evaluate(() => {
    window.__canvasCalls = [];
    doFullUpdate();
  });
  await formula({ page, values });
};
