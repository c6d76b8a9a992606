// Types the texts the page lists in __typing ([field selector, text] pairs) into the control
// table with the keyboard, leaving each field as a person does, and keeps the page's last drawing
// at the start (key suffix "") and after each step n (suffix n): its path points in world
// coordinates as flat x, y lists, one list per moveTo (values.paths), a digest of the canvas
// (values.canvas), the fields' texts (values.fields) and the ids of those marked invalid
// (values.invalid).
'use strict';

module.exports = async ({ page, values, shotPath }) => {
  const steps = await page.evaluate(() => window.__typing || []);
  const keep = async (suffix) => {
    const now = await page.evaluate(() => {
      // The last drawing starts at the background's fillRect of its redraw.
      const calls = window.__canvasCalls || [];
      let first = 0;
      for (let i = 0; i < calls.length; ++i)
        if (calls[i][0] === 'fillRect') first = i + 1;
      const toWorld = commonGlobal.screen2World;
      const paths = [];
      for (const [name, x, y] of calls.slice(first)) {
        if (name !== 'moveTo' && name !== 'lineTo') continue;
        if (name === 'moveTo' || !paths.length) paths.push([]);
        const p = toWorld.apply(x, y);
        paths[paths.length - 1].push(p.x, p.y);
      }
      const text = document.getElementById('display').toDataURL();
      let hash = 0;
      for (let i = 0; i < text.length; ++i) hash = (hash * 31 + text.charCodeAt(i)) | 0;
      const fields = '#vqInputOutput input, #vqInputOutput textarea';
      return {
        paths,
        canvas: hash,
        fields: Array.from(document.querySelectorAll(fields)).map((e) => e.value),
        invalid: Array.from(document.querySelectorAll('#vqInputOutput .vqInvalid')).map((e) => e.id),
        calls: calls.length
      };
    });
    for (const key of ['paths', 'canvas', 'fields', 'invalid']) values[key + suffix] = now[key];
    // The recorder keeps 2000 calls: a drawing cut short is no drawing to judge.
    values['full' + suffix] = now.calls < 2000;
  };
  await keep('');
  let n = 0;
  for (const [selector, text] of steps) {
    // Only the last drawing stays recorded, so the recorder never fills up.
    await page.evaluate(() => {
      const calls = window.__canvasCalls || [];
      let last = calls.length;
      for (let i = 0; i < calls.length; ++i)
        if (calls[i][0] === 'fillRect') last = i;
      window.__canvasCalls = calls.slice(last);
    });
    await page.click(selector, { clickCount: 3 });
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Delete');
    await page.keyboard.type(text);
    await page.keyboard.press('Tab');
    await keep(String(n++));
  }
  if (shotPath) await page.screenshot({ path: shotPath });
};
