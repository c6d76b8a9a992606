// Runs the page's simulation on the browser's own clock, installed and paused before a reload:
// for each entry of the page's __clock list, {run: ms} runs the clock, {call: name} calls the
// page's function of that name, {read: key} keeps what the page's __read() answers.
'use strict';

module.exports = async ({ page, values, shotPath }) => {
  const plan = await page.evaluate(() => window.__clock || []);
  await page.clock.install({ time: 0 });
  await page.clock.pauseAt(1000);
  await page.reload({ waitUntil: 'load' });
  for (const step of plan) {
    if (step.run) await page.clock.runFor(step.run);
    else if (step.call) await page.evaluate((name) => window[name](), step.call);
    else if (step.read) values[step.read] = await page.evaluate(() => window.__read());
  }
  if (shotPath) await page.screenshot({ path: shotPath });
};
