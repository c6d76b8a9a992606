// Runs the page's __steps against it on the browser's own clock, installed and paused before a
// reload, with Math.random answering __random's numbers in turn. A step is one of:
// {input|change: selector, value} sets a control and dispatches the event; {click: selector};
// {type: selector, text} types into a field and leaves it; {run: ms} runs the clock;
// {read: key, expr} keeps an expression's value; {canvas: key} keeps a digest of the drawing.
'use strict';

module.exports = async ({ page, values, shotPath }) => {
  const plan = await page.evaluate(() => ({
    steps: window.__steps || [],
    random: window.__random || [],
    time: window.__time || 0
  }));
  await page.clock.install({ time: plan.time });
  await page.clock.pauseAt(plan.time + 1000);
  await page.addInitScript((numbers) => {
    let next = 0;
    Math.random = () => numbers[next++ % numbers.length];
  }, plan.random.length ? plan.random : [0.5]);
  await page.reload({ waitUntil: 'load' });
  values.start = await page.evaluate(() => Date.now());
  for (const step of plan.steps) {
    if (step.input || step.change) {
      const selector = step.input || step.change;
      await page.evaluate(([s, v, kind]) => {
        const field = document.querySelector(s);
        field.value = v;
        field.dispatchEvent(new Event(kind, { bubbles: true }));
      }, [selector, step.value, step.input ? 'input' : 'change']);
    } else if (step.click) {
      await page.click(step.click);
    } else if (step.type) {
      await page.click(step.type, { clickCount: 3 });
      await page.keyboard.press('Control+A');
      await page.keyboard.press('Delete');
      await page.keyboard.type(step.text);
      await page.keyboard.press('Tab');
    } else if (step.run) {
      await page.clock.runFor(step.run);
    } else if (step.read) {
      values[step.read] = await page.evaluate(step.expr);
    } else if (step.canvas) {
      values[step.canvas] = await page.evaluate(() => {
        const text = document.getElementById('display').toDataURL();
        let hash = 0;
        for (let i = 0; i < text.length; ++i) hash = (hash * 31 + text.charCodeAt(i)) | 0;
        return hash;
      });
    }
  }
  if (shotPath) await page.screenshot({ path: shotPath });
};
