#!/usr/bin/python3
"""Figures of the web page, each against a baseline measured in the same run:
its total size gzip-compressed (goal at most 170 kB); one Calculate as the
page performs it in WebAssembly (node) against the window's native one
(calc_bench's BM_FormCalculate_StartUp); one circuit's recalculation the
same way (circuit_bench's BM_DocumentRecalculate, beside calc_bench): the
worked heating circuit as it is and grown by 1000 sections; one edit of a
circuit in the page's circuit view, from the changed length to the frame
that shows its totals, with 1000 sections against 4; one edit of a heating
system of 1000 radiators, re-solved, against the desktop window's
(circuit_window_bench's BM_EditAndDrawTree), and of 3 radiators on both,
which shows what each face spends whatever the system's size; the time from
navigation to a usable Calculate in headless Chromium, against a page that
shows one text.

    web_figures.py PAGE_DIR CALC_BENCH [LOADS]
"""

import gzip
import json
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', 'tests', 'web'))
sys.argv, arguments = sys.argv[:1], sys.argv[1:]
page_dir, calc_bench = arguments[0], arguments[1]
loads = int(arguments[2]) if len(arguments) > 2 else 15
sys.argv.append(page_dir)
import page_test  # noqa: E402  the test's server and browser

NODE_BENCH = r'''
const SorvaneFlow = require(process.argv[1]);
SorvaneFlow().then((m) => {
  const form = new m.FormBehaviour(',');
  const run = (n) => { for (let i = 0; i < n; i++) form.calculate(4, 1, 2, '40', '0,6', '10', ''); };
  run(2000);
  const times = [];
  for (let r = 0; r < 9; r++) {
    const n = 5000, start = process.hrtime.bigint();
    run(n);
    times.push(Number(process.hrtime.bigint() - start) / n);
  }
  times.sort((a, b) => a - b);
  console.log(times[4]);
});
'''


# The same circuit as BM_DocumentRecalculate builds, through the page's
# module: the worked heating circuit, N sections added with flows of 0,20 to
# 2,15 m³/h, then the fitting data switched back and forth.
NODE_CIRCUIT_BENCH = r'''
const fs = require('fs');
const SorvaneFlow = require(process.argv[1]);
const file = process.argv[2];
const grown = Number(process.argv[3]);
SorvaneFlow().then((m) => {
  const page = new m.CircuitPage(',');
  if (page.open(fs.readFileSync(file, 'utf8'), 'heating-v1.kor') !== null) throw new Error('refused');
  const flowColumn = 5;
  const count = page.view().count;
  for (let i = 0; i < grown; i++) {
    const at = page.addSection(count + i - 1).position; // after the last
    const hundredths = 20 + 5 * (i % 40);
    page.setCell(at, flowColumn, `${Math.floor(hundredths / 100)},${String(hundredths % 100).padStart(2, '0')}`);
  }
  let turn = 0;
  const run = (n) => { for (let i = 0; i < n; i++) page.setFittingData(turn ^= 1); };
  const n = grown > 0 ? 20 : 5000;
  run(n);
  const times = [];
  for (let r = 0; r < 9; r++) {
    const start = process.hrtime.bigint();
    run(n);
    times.push(Number(process.hrtime.bigint() - start) / n);
  }
  times.sort((a, b) => a - b);
  console.log(times[4]);
});
'''
CIRCUIT_FILE = os.path.join(os.path.dirname(__file__), '..', 'tests', 'behaviour', 'circuits', 'heating-v1.kor')


def page_size():
    total = 0
    for name in sorted(os.listdir(page_dir)):
        with open(os.path.join(page_dir, name), 'rb') as f:
            total += len(gzip.compress(f.read(), 9))
    return total


def native_ns(bench, name, env=None):
    out = subprocess.run([bench, f'--benchmark_filter={name}$', '--benchmark_format=json',
                          '--benchmark_repetitions=5', '--benchmark_report_aggregates_only=true'],
                         capture_output=True, text=True, check=True, env=env).stdout
    for b in json.loads(out)['benchmarks']:
        if b['name'].endswith('_median'):
            return b['real_time'] * {'ns': 1, 'us': 1e3, 'ms': 1e6}[b['time_unit']]
    raise RuntimeError('no median')


def wasm_circuit_ns(grown):
    out = subprocess.run(['node', '--no-experimental-fetch', '-e', NODE_CIRCUIT_BENCH,
                          os.path.abspath(os.path.join(page_dir, 'sorvane_flow.js')), CIRCUIT_FILE, str(grown)],
                         capture_output=True, text=True, check=True).stdout
    return float(out)


def wasm_ns():
    out = subprocess.run(['node', '--no-experimental-fetch', '-e', NODE_BENCH,
                          os.path.abspath(os.path.join(page_dir, 'sorvane_flow.js'))],
                         capture_output=True, text=True, check=True).stdout
    return float(out)


# One edit in the circuit view: the first section's length typed anew, until
# the frame after its totals have changed.
EDIT_SCRIPT = r'''
const done = arguments[arguments.length - 1];
const field = document.getElementById('section-3');
const total = document.getElementById('total-loss');
const before = total.textContent;
const start = performance.now();
field.value = arguments[0];
field.dispatchEvent(new Event('change'));
const wait = () => requestAnimationFrame(() => {
  if (total.textContent === before) { wait(); return; }
  requestAnimationFrame(() => done(performance.now() - start));
});
wait();
'''


def table_holds(driver, rows):
    """Whether the circuit view's table holds ROWS sections: laid out, or, in
    a long table that lays out only the rows in view, told."""
    return driver.execute_script(
        "const t = document.getElementById('circuit-table');"
        "return t.hasAttribute('aria-rowcount') ? Number(t.getAttribute('aria-rowcount')) - 1"
        " : document.querySelectorAll('#circuit-rows tr').length;") == rows


def circuit_file(sections):
    """The worked heating circuit grown to SECTIONS sections, as a file."""
    with open(CIRCUIT_FILE, encoding='utf-8') as f:
        circuit = json.load(f)
    circuit['sections'] += [dict(circuit['sections'][1], label=f'Ág {i}') for i in range(3, sections + 1)]
    path = os.path.join(tempfile.mkdtemp(), f'{sections}.kor')
    with open(path, 'w', encoding='utf-8') as f:
        json.dump(circuit, f, ensure_ascii=False)
    return path


def tree_file(terminals):
    """The kept three-radiator system grown to TERMINALS radiators, as the
    circuit window's bench grows it: a riser for every hundred under the
    boiler's section, each radiator the kept one with its valve table."""
    with open(os.path.join(os.path.dirname(CIRCUIT_FILE), 'tree-v2.kor'), encoding='utf-8') as f:
        kept = json.load(f)
    sections = [dict(kept['sections'][0])]
    for i in range(terminals):
        if i % 100 == 0:
            sections.append(dict(kept['sections'][1], parent=1))
            riser = len(sections)
        sections.append(dict(kept['sections'][2], parent=riser, label=f'Radiátor {i + 1}'))
    kept['sections'] = sections
    path = os.path.join(tempfile.mkdtemp(), f'tree-{terminals}.kor')
    with open(path, 'w', encoding='utf-8') as f:
        json.dump(kept, f, ensure_ascii=False)
    return path


def edit_ms(files, repeats=9):
    """Median time of one edit in each of FILES ({name: (path, sections)}),
    in alternate runs: the first section's length typed anew."""
    from selenium.webdriver.common.by import By
    server = page_test.Server()
    driver = page_test.chromium()
    driver.set_window_size(1280, 900)
    times = {name: [] for name in files}
    try:
        for _ in range(repeats):
            for name, (path, sections) in files.items():
                driver.get(server.url + 'manifest.webmanifest')
                driver.execute_script('window.localStorage.clear()')
                page_test.Page(driver, server.url + '#kor').open()
                driver.find_element(By.ID, 'circuit-file').send_keys(path)
                page_test.wait_for(lambda: table_holds(driver, sections))
                driver.find_element(By.ID, 'choose-section-0').click()
                for length in ('7', '8', '9'):
                    times[name].append(driver.execute_async_script(EDIT_SCRIPT, length))
    finally:
        driver.quit()
        server.stop()
    return {name: statistics.median(t) for name, t in times.items()}


def tree_sections(terminals):
    """The sections of tree_file(TERMINALS): the boiler's, a riser for every
    hundred radiators, and the radiators."""
    return 1 + (terminals + 99) // 100 + terminals


def native_tree_edit_ms(terminals):
    """The desktop window's figure for one edit of tree_file(TERMINALS) and
    its draw."""
    bench = os.path.join(os.path.dirname(calc_bench), 'circuit_window_bench')
    return native_ns(bench, f'BM_EditAndDrawTree/{terminals}', dict(os.environ, QT_QPA_PLATFORM='offscreen')) / 1e6


def navigation_ms():
    """Median time from navigation to a usable Calculate, and to a page of
    one text line served alike, in alternate loads."""
    baseline_dir = tempfile.mkdtemp()
    with open(os.path.join(baseline_dir, 'index.html'), 'w') as f:
        f.write('<!doctype html><title>Sorvane - Flow</title><p>Sorvane - Flow</p>'
                '<script>document.body.dataset.ready = "true";</script>')
    page_server = page_test.Server()
    page_test.PAGE = baseline_dir
    baseline_server = page_test.Server()
    driver = page_test.chromium()
    times = {'page': [], 'baseline': []}
    try:
        for _ in range(loads):
            for name, server in (('page', page_server), ('baseline', baseline_server)):
                driver.get('about:blank')
                times[name].append(page_test.Page(driver, server.url).open() * 1000)
    finally:
        driver.quit()
        page_server.stop()
        baseline_server.stop()
    return statistics.median(times['page']), statistics.median(times['baseline'])


size = page_size()
native = native_ns(calc_bench, 'BM_FormCalculate_StartUp')
wasm = wasm_ns()
circuit_bench = os.path.join(os.path.dirname(calc_bench), 'circuit_bench')
circuits = [(grown, wasm_circuit_ns(grown), native_ns(circuit_bench, f'BM_DocumentRecalculate/{grown}'))
            for grown in (0, 1000)]
# One edit of a circuit, 1000 sections against 4; of a heating system, 1000
# radiators against 3 (what the page spends whatever the system's size:
# the frames the measure waits for).
edits = edit_ms({4: (circuit_file(4), 4), 1000: (circuit_file(1000), 1000)})
small_edit, large_edit = edits[4], edits[1000]
tree_edits = edit_ms({terminals: (tree_file(terminals), tree_sections(terminals)) for terminals in (3, 1000)})
tree_edit, small_tree_edit = tree_edits[1000], tree_edits[3]
native_tree_edit, native_small_tree_edit = native_tree_edit_ms(1000), native_tree_edit_ms(3)
page_ms, baseline_ms = navigation_ms()
print(f'page size, gzip -9     {size / 1000:.1f} kB (goal at most 170 kB)')
print(f'one Calculate          WebAssembly {wasm / 1000:.2f} us, native {native / 1000:.2f} us, '
      f'ratio {wasm / native:.2f} (goal at most 3)')
for grown, wasm_circuit, native_circuit in circuits:
    print(f'circuit recalculation  {grown:4} sections added: WebAssembly {wasm_circuit / 1000:.1f} us, '
          f'native {native_circuit / 1000:.1f} us, ratio {wasm_circuit / native_circuit:.2f} (goal at most 1.5)')
print(f'one edit in the page   1000 sections {large_edit:.0f} ms, 4 sections {small_edit:.0f} ms, '
      f'{large_edit - small_edit:.0f} ms more (goal at most 100 ms more)')
print(f'one edit of a tree    1000 radiators: page {tree_edit:.0f} ms, desktop window {native_tree_edit:.0f} ms, '
      f'ratio {tree_edit / native_tree_edit:.2f} (goal at most 1.5)')
print(f'                      3 radiators: page {small_tree_edit:.0f} ms, desktop window {native_small_tree_edit:.0f} ms; '
      f'the 997 more: page {tree_edit - small_tree_edit:.0f} ms, desktop window '
      f'{native_tree_edit - native_small_tree_edit:.0f} ms, ratio '
      f'{(tree_edit - small_tree_edit) / (native_tree_edit - native_small_tree_edit):.2f}')
print(f'navigation to Calculate {page_ms:.0f} ms, a page of one text {baseline_ms:.0f} ms, '
      f'ratio {page_ms / baseline_ms:.2f} (median of {loads})')
