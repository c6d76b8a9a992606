// Types the texts the page lists in __typing ([field selector, text] pairs, a null text reads
// instead) into the control table with the keyboard, leaving each field as a person does, and
// records after each step n the read-outs' texts (values.spansN) and the ids of the fields marked
// invalid (values.invalidN), and the program's globals the page names in __globals
// (values.globalsN); values.fields holds the fields' first texts.
'use strict';

module.exports = async ({ page, values, shotPath }) => {
  const steps = await page.evaluate(() => window.__typing || []);
  const read = () => page.evaluate(() => ({
    spans: Array.from(document.querySelectorAll('#vqInputOutput span')).map((s) => s.textContent),
    invalid: Array.from(document.querySelectorAll('#vqInputOutput .vqInvalid')).map((e) => e.id),
    fields: Array.from(document.querySelectorAll('#vqInputOutput input')).map((e) => e.value),
    globals: (window.__globals || []).map((name) => window[name])
  }));
  values.fields = (await read()).fields;
  let n = 0;
  for (const [selector, text] of steps) {
    await page.click(selector, { clickCount: 3 });
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Delete');
    await page.keyboard.type(text);
    await page.keyboard.press('Tab');
    const now = await read();
    values['spans' + n] = now.spans;
    values['invalid' + n] = now.invalid;
    values['globals' + n] = now.globals;
    ++n;
  }
  values.elements = await page.evaluate(() => document.querySelectorAll('b, #pw').length);
  if (shotPath) await page.screenshot({ path: shotPath });
};
