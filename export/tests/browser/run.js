// Opens one exported page in Debian's chromium, runs one case script against it and prints a
// JSON report: page and console errors, refused requests, the values the case read, the
// recorded canvas calls, and the versions of the browser and of playwright-core.
// Usage: node run.js HARNESS_FOLDER PAGE.html CASE.js [SCREENSHOT.png]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

const [harness, pagePath, casePath, shotPath] = process.argv.slice(2);
const { chromium } = require(path.join(harness, 'node_modules', 'playwright-core'));
const playwrightVersion =
    require(path.join(harness, 'node_modules', 'playwright-core', 'package.json')).version;

// Only the page's own folder and the local machine may be reached.
function allowed(url) {
  return url.startsWith('file:') || url.startsWith('data:') || url.startsWith('about:') ||
         /^(https?|wss?):\/\/127\.0\.0\.1([:/]|$)/.test(url);
}

// Runs in the page before its scripts: the drawing calls the cases read.
function recordCanvas() {
  window.__canvasCalls = [];
  const proto = CanvasRenderingContext2D.prototype;
  for (const name of ['fillText', 'fillRect', 'arc', 'moveTo', 'lineTo', 'drawImage']) {
    const original = proto[name];
    proto[name] = function(...args) {
      if (window.__canvasCalls.length < 2000)
        window.__canvasCalls.push([name].concat(args.filter((a) => typeof a !== 'object')));
      return original.apply(this, args);
    };
  }
}

(async () => {
  const report = {
    browser: '',
    playwright: playwrightVersion,
    pageErrors: [],
    consoleErrors: [],
    refused: [],
    values: {},
    canvasCalls: [],
    failure: ''
  };
  const userData = fs.mkdtempSync(path.join(os.tmpdir(), 'quirelle-chromium-'));
  let context = null;
  try {
    context = await chromium.launchPersistentContext(userData, {
      executablePath: '/usr/bin/chromium',
      headless: true,
      args: [
        '--no-sandbox', '--disable-gpu', '--disable-background-networking',
        '--disable-component-update', '--disable-sync'
      ]
    });
    const browser = context.browser();
    report.browser = browser ? browser.version() : '';
    await context.route('**/*', (route) => {
      const url = route.request().url();
      if (allowed(url)) return route.continue();
      report.refused.push(url);
      return route.abort();
    });
    await context.addInitScript(recordCanvas);
    const page = context.pages()[0] || (await context.newPage());
    page.on('pageerror', (error) => report.pageErrors.push(String(error.message || error)));
    page.on('console', (message) => {
      if (message.type() === 'error') report.consoleErrors.push(message.text());
    });
    await page.goto('file://' + path.resolve(pagePath), { waitUntil: 'load' });
    const runCase = require(path.resolve(casePath));
    await runCase({ page, values: report.values, shotPath });
    report.canvasCalls = await page.evaluate(() => window.__canvasCalls || []);
  } catch (error) {
    report.failure = String((error && error.stack) || error);
  } finally {
    if (context) await context.close();
    fs.rmSync(userData, { recursive: true, force: true });
  }
  process.stdout.write(JSON.stringify(report) + '\n');
  process.exit(report.failure ? 1 : 0);
})();
