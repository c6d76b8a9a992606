# Opens a copy of an exported page in headless chromium with a probe script after the page's own,
# clicks its links as a person does and prints what the page showed, one "key<TAB>value" a line
# (values JSON-encoded), then the console's errors as "console<TAB>line". Nothing leaves the
# machine: the page is a local file and the network is off.
import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

PROBE = r"""
<script id="quirelle-probe">
(function () {
  var out = {};
  try {
    out.title = document.title;
    out.heading = document.querySelector('.Heading').textContent;
    out.label = document.querySelector('td.name').textContent;
    out.x = typeof window.__x;
    out.scripts = document.scripts.length - 1;
    var panel = document.getElementById('row0');
    var click = function (selector, index) {
      document.querySelectorAll(selector)[index || 0].click();
      return panel.textContent;
    };
    out.maple = click('#Maple0 a');
    out.mapleClass = document.getElementById('Maple0').className;
    out.mapleAgain = click('#Maple0 a');
    out.maxima = click('#Maxima0 a');
    click('#Maxima0 a');
    out.mathematica = click('#Mathematica0 a');
    click('#Mathematica0 a');
    out.content = click('#MathML0 a', 0);
    click('#MathML0 a', 0);
    click('#image0 a');
    var picture = panel.querySelector('img');
    out.picture = picture ? picture.getAttribute('src') : '';
  } catch (e) {
    out.error = String(e);
  }
  var text = JSON.stringify(out);
  document.body.setAttribute('data-probe', btoa(unescape(encodeURIComponent(text))));
})();
</script>
"""


def main():
    page = sys.argv[1]
    folder = os.path.dirname(os.path.abspath(page))
    with open(page, encoding='utf-8') as f:
        text = f.read()
    probe_page = os.path.join(folder, '.probe-' + os.path.basename(page))
    with open(probe_page, 'w', encoding='utf-8') as f:
        f.write(text + PROBE)
    profile = tempfile.mkdtemp(prefix='quirelle-chromium-')
    try:
        run = subprocess.run(
            ['chromium', '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
             '--user-data-dir=' + profile, '--enable-logging=stderr', '--v=0',
             '--proxy-server=127.0.0.1:9', '--proxy-bypass-list=<-loopback>',
             '--virtual-time-budget=2000', '--dump-dom', 'file://' + probe_page],
            capture_output=True, text=True, timeout=60)
    finally:
        shutil.rmtree(profile, ignore_errors=True)
        os.remove(probe_page)
    found = re.search(r'data-probe="([^"]*)"', run.stdout)
    if not found:
        print('error\t' + json.dumps('no probe result; chromium said: ' + run.stderr[-2000:]))
        return 1
    result = json.loads(base64.b64decode(found.group(1)).decode('utf-8'))
    for key, value in result.items():
        print(key + '\t' + json.dumps(value))
    for line in run.stderr.splitlines():
        if 'CONSOLE' in line or 'Uncaught' in line:
            print('console\t' + json.dumps(line))
    return 0


sys.exit(main())
