// Opens exported pages in Debian's chromium, runs a case script against each and prints a JSON
// report per page: page and console errors, refused requests, the values the case read, the
// recorded canvas calls, and the versions of the browser and of playwright-core.
// Usage: node run.js HARNESS_FOLDER PAGE.html CASE.js [SCREENSHOT.png]
//        node run.js HARNESS_FOLDER --serve
// Serving, it reads one JSON array [page, case, screenshot] a line and answers each with a line
// "--quirelle-report STATUS--" and the report on the next line; it ends with its input. One
// browser serves every page, each in a context of its own, so no page sees another's storage.
'use strict';
const path = require('path');
const readline = require('readline');

const [harness, ...rest] = process.argv.slice(2);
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

function launch() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [
      '--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'
    ]
  });
}

function newReport(browser) {
  return {
    browser: browser ? browser.version() : '',
    playwright: playwrightVersion,
    pageErrors: [],
    consoleErrors: [],
    refused: [],
    values: {},
    canvasCalls: [],
    failure: ''
  };
}

// One page and its case in a fresh context of the browser; the report, whatever happened.
async function runPage(browser, pagePath, casePath, shotPath) {
  const report = newReport(browser);
  let context = null;
  try {
    context = await browser.newContext();
    await context.route('**/*', (route) => {
      const url = route.request().url();
      if (allowed(url)) return route.continue();
      report.refused.push(url);
      return route.abort();
    });
    await context.addInitScript(recordCanvas);
    const page = await context.newPage();
    page.on('pageerror', (error) => report.pageErrors.push(String(error.message || error)));
    page.on('console', (message) => {
      if (message.type() === 'error') report.consoleErrors.push(message.text());
    });
    await page.goto('file://' + path.resolve(pagePath), { waitUntil: 'load' });
    const runCase = require(path.resolve(casePath));
    await runCase({ page, values: report.values, shotPath: shotPath || undefined });
    report.canvasCalls = await page.evaluate(() => window.__canvasCalls || []);
  } catch (error) {
    report.failure = String((error && error.stack) || error);
  } finally {
    if (context) await context.close().catch(() => {});
  }
  return report;
}

async function serve() {
  const browser = await launch();
  const lines = readline.createInterface({ input: process.stdin, terminal: false });
  for await (const line of lines) {
    if (!line.trim()) continue;
    let report;
    try {
      const [pagePath, casePath, shotPath] = JSON.parse(line);
      report = await runPage(browser, pagePath, casePath, shotPath);
    } catch (error) {
      report = newReport(browser);
      report.failure = 'a request the harness cannot read: ' + String(error);
    }
    process.stdout.write(`--quirelle-report ${report.failure ? 1 : 0}--\n` +
                         JSON.stringify(report) + '\n');
  }
  await browser.close();
}

(async () => {
  if (rest[0] === '--serve') {
    await serve();
    process.exit(0);
  }
  const [pagePath, casePath, shotPath] = rest;
  let report;
  let browser = null;
  try {
    browser = await launch();
    report = await runPage(browser, pagePath, casePath, shotPath);
  } catch (error) {
    report = newReport(null);
    report.failure = String((error && error.stack) || error);
  } finally {
    if (browser) await browser.close().catch(() => {});
  }
  process.stdout.write(JSON.stringify(report) + '\n');
  process.exit(report.failure ? 1 : 0);
})();
