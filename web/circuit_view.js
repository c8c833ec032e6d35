// The circuit view (#kor): the circuit's name, fluid, fitting data, margin
// and tolerance, its sections' table (the tree), the warnings, the
// selected section's editor with its presetting valve, and the index
// circuit's totals, with the commands that add sections and branches,
// move and take them away, undo and redo. Every change goes through the module's CircuitPage (the
// behaviour's editor), by the window's rules; the view only draws what it
// returns, and draws again only what a change changed.

import { drawSectionEditor } from './circuit_editor.js';
import { makeCircuitFiles } from './circuit_files.js';
import { makeSectionsTable } from './circuit_table.js';
import { askChoice, askThree, messageOpen, showMessage } from './messages.js';
import { editPump, editValveTable } from './rows_dialog.js';
import { keptSeries, openSeriesDialog, SERIES_CHANGED } from './series_dialog.js';

const byId = (id) => document.getElementById(id);

// The valve tables the user made, kept in the browser for later circuits
// (the module reads them as the desktop reads its library file).
const LIBRARY = 'sorvane-flow-valve-tables';
function library() {
  try {
    return localStorage.getItem(LIBRARY) || '';
  } catch {
    return '';
  }
}
// Keeps the library's new text; false where the browser refused it.
function keepLibrary(text) {
  try {
    localStorage.setItem(LIBRARY, text);
    return true;
  } catch {
    return false;
  }
}

export function makeCircuitView(module, form, lists, fields, separator) {
  const page = new module.CircuitPage(separator);
  page.setSeriesLibrary(keptSeries());
  const catalogue = module.catalogue();
  const columns = module.circuitColumns();
  const entryLists = module.entryLists();
  const texts = module.texts();
  const table = makeSectionsTable(columns, module.bands(), texts, (section) => select(section, true),
    (section, folded) => {
      page.setCollapsed(section, folded);
      rows = page.rows();
      draw();
    });
  let selected = -1;
  let rows = null;
  let drawn = { revision: -1, selected: -2 };

  for (const name of catalogue.fluids) {
    byId('circuit-fluid').add(new Option(name));
  }
  for (const data of module.fittingDataSets()) {
    byId('circuit-data').add(new Option(data.caption));
  }

  function draw() {
    const view = page.view();
    const revision = page.revision();
    selected = Math.min(selected, view.count - 1);
    if (document.activeElement !== byId('circuit-name')) {
      byId('circuit-name').value = view.name;
    }
    byId('circuit-fluid').selectedIndex = view.fluid;
    byId('circuit-data').selectedIndex = view.fittingData;
    byId('circuit-margin').value = view.margin;
    byId('circuit-tolerance').value = view.tolerance;
    if (revision !== drawn.revision) {
      rows = page.rows();
    }
    table.draw(rows, view, selected);
    if (revision !== drawn.revision || selected !== drawn.selected) {
      const cells = selected >= 0 ? page.cells(selected) : [];
      drawSectionEditor(page, { ...catalogue, pipeTypes: page.pipeTypes() }, columns, entryLists, texts, cells,
        selected, edit);
      drawPresetting();
      drawWarnings(view.warnings);
    }
    byId('empty-circuit').hidden = view.count > 0;
    byId('total-loss').textContent = view.totalLoss;
    byId('pump-head').textContent = view.pumpHead;
    byId('index-circuit').textContent = view.indexCircuit;
    byId('operating-point').textContent = view.operatingPoint;
    byId('operating-point-line').hidden = !view.operatingPoint;
    byId('largest').textContent = view.largestLine;
    for (const [id, can, text] of [['undo-circuit', view.canUndo, view.undoText],
      ['redo-circuit', view.canRedo, view.redoText]]) {
      byId(id).disabled = !can;
      byId(id).title = text;
    }
    for (const id of ['remove-section', 'move-up', 'move-down', 'move-under']) {
      byId(id).disabled = selected < 0;
    }
    if (document.body.classList.contains('circuit-shown')) {
      document.title = page.title();
    }
    drawn = { revision, selected };
    files.keep();
  }

  // The chosen terminal's valve table: the circuit's tables and the
  // library's, or none.
  function drawPresetting() {
    const list = byId('valve-table');
    list.textContent = '';
    if (selected < 0) {
      return;
    }
    const terminal = page.isTerminal(selected);
    list.add(new Option(texts.noPresettingValve));
    for (const choice of page.valveChoices(library())) {
      list.add(new Option(choice.text));
    }
    list.selectedIndex = page.chosenValve(selected) + 1;
    list.disabled = !terminal;
    byId('edit-valve-table').disabled = !terminal || list.selectedIndex <= 0;
    byId('only-on-terminals').hidden = terminal;
  }

  // Every warning with its message; choosing one goes to its section.
  function drawWarnings(warnings) {
    const box = byId('warning-list');
    box.textContent = '';
    for (const warning of warnings) {
      const item = document.createElement('li');
      if (warning.section >= 0) {
        const go = document.createElement('button');
        go.type = 'button';
        go.className = 'warning-link';
        go.textContent = warning.text;
        go.addEventListener('click', () => {
          page.reveal(warning.section);
          rows = page.rows();
          select(warning.section);
          table.button(warning.section)?.focus();
        });
        item.append(go);
      } else {
        item.textContent = warning.text;
      }
      box.append(item);
    }
    byId('circuit-warnings').hidden = warnings.length === 0;
  }

  function select(section, toEditor = false) {
    selected = section;
    draw();
    if (toEditor) {
      byId('section-editor-title').focus(); // the editor next, for the keyboard and on a phone
    }
  }

  // Draws the view anew once the focus has moved on (a change is told as a
  // field is left), and gives the focus back to the control of the same id.
  function redraw(focused = document.activeElement ? document.activeElement.id : '') {
    setTimeout(() => {
      draw();
      const control = focused ? byId(focused) : null;
      if (control && document.activeElement !== control) {
        control.focus();
      }
    });
  }

  // A change: applied, or its message shown and the focus given back to
  // the field it came from, its text chosen to be typed over.
  async function edit(change, from = document.activeElement ? document.activeElement.id : '') {
    if (messageOpen()) {
      return;
    }
    const refusal = change(page);
    if (refusal) {
      await showMessage(refusal.message);
      drawn.selected = -2; // the editor's fields as the circuit stands
      draw();
      const field = byId(from);
      if (field) {
        field.focus();
        field.select?.();
      }
      return;
    }
    redraw();
  }

  const files = makeCircuitFiles(module, page, draw);

  byId('circuit-name').addEventListener('change', (e) => edit((p) => p.setName(e.target.value), e.target.id));
  byId('circuit-fluid').addEventListener('change', (e) => edit((p) => p.setFluid(e.target.selectedIndex)));
  byId('circuit-data').addEventListener('change', (e) => edit((p) => p.setFittingData(e.target.selectedIndex)));
  byId('circuit-margin').addEventListener('change', (e) => edit((p) => p.setMargin(e.target.value), e.target.id));
  byId('circuit-tolerance').addEventListener('change',
    (e) => edit((p) => p.setTolerance(e.target.value), e.target.id));
  byId('valve-table').addEventListener('change',
    (e) => edit((p) => p.chooseValve(selected, e.target.selectedIndex - 1, library())));
  // A valve table made or edited, kept in the browser's library and, where
  // the circuit holds it or a terminal is chosen, in the circuit.
  async function valveTable(choice, from) {
    if (messageOpen()) {
      return;
    }
    let refused = false;
    const notice = await editValveTable(page, texts, choice, selected, library(), (text) => {
      refused = !keepLibrary(text);
    });
    if (notice) {
      await showMessage(notice);
    } else if (refused) {
      await showMessage({ icon: 'warning', title: texts.programName, text: texts.storageRefused });
    }
    drawn.selected = -2; // the choices as they now stand
    draw();
    byId(from).focus();
  }
  byId('new-valve-table').addEventListener('click', () => valveTable(-1, 'new-valve-table'));
  byId('edit-valve-table').addEventListener('click',
    () => valveTable(byId('valve-table').selectedIndex - 1, 'edit-valve-table'));
  // The user's pipe series: a section's pipe type list offers them after
  // the circuit's own.
  document.addEventListener(SERIES_CHANGED, (event) => {
    page.setSeriesLibrary(event.detail);
    drawn = { revision: -1, selected: -2 };
    draw();
  });
  byId('circuit-pipe-series').addEventListener('click', async () => {
    await openSeriesDialog(module, texts, separator);
    byId('circuit-pipe-series').focus();
  });
  byId('edit-pump').addEventListener('click', async () => {
    if (messageOpen()) {
      return;
    }
    await editPump(page, texts);
    draw();
    byId('edit-pump').focus();
  });
  byId('add-branch').addEventListener('click', () => edit((p) => {
    const added = p.addBranch(selected);
    selected = added.refusal ? selected : added.position;
    return added.refusal;
  }));
  byId('move-under').addEventListener('click', async () => {
    if (messageOpen() || selected < 0) {
      return;
    }
    const section = selected;
    const targets = page.moveTargets(section);
    const now = Math.max(0, targets.findIndex((t) => t.current));
    const chosen = await askChoice(page.moveUnderPrompt(section),
      targets.map((t) => `${'\u00a0'.repeat(t.indent * 3)}${t.text}`), now);
    if (chosen < 0) {
      byId('move-under').focus();
      return;
    }
    edit((p) => {
      const moved = p.moveUnder(section, targets[chosen].parent);
      selected = moved.refusal ? selected : moved.position;
      return moved.refusal;
    }, 'move-under');
  });
  byId('add-section').addEventListener('click', () => edit((p) => {
    const added = p.addSection(selected);
    selected = added.refusal ? selected : added.position;
    return added.refusal;
  }));
  byId('section-from-calculation').addEventListener('click', () => edit((p) => {
    const inserted = p.insertFromCalculation(selected, form, lists.fluid.selectedIndex, lists.pipeType.selectedIndex,
      lists.size.selectedIndex, fields.text(fields.Temperature), fields.text(fields.Flow),
      fields.text(fields.Length));
    selected = inserted.refusal ? selected : inserted.position;
    return inserted.refusal;
  }));
  // A section with branches is taken away with them or alone, as asked.
  byId('remove-section').addEventListener('click', async () => {
    if (messageOpen() || selected < 0) {
      return;
    }
    const section = selected;
    const question = page.removeQuestion(section);
    let withBranches = false;
    if (question) {
      const answer = await askThree(texts.programName, question, [texts.removeWithBranches, texts.removeOnlySection]);
      if (answer === 'cancel') {
        byId('remove-section').focus();
        return;
      }
      withBranches = answer === 'save';
    }
    edit((p) => (withBranches ? p.removeWithBranches(section) : p.removeSection(section)), 'remove-section');
  });
  for (const [id, by] of [['move-up', -1], ['move-down', 1]]) {
    byId(id).addEventListener('click', () => edit((p) => {
      const moved = p.moveSection(selected, by);
      selected = moved.position;
      return moved.refusal;
    }));
  }
  for (const [id, step] of [['undo-circuit', () => page.undo()], ['redo-circuit', () => page.redo()]]) {
    byId(id).addEventListener('click', () => {
      if (!messageOpen() && step()) {
        redraw(id);
      }
    });
  }
  byId('back-to-section').addEventListener('click', () => table.button(selected)?.focus());

  // The view is the address #kor; the calculation is everything else.
  function route() {
    const circuit = window.location.hash === '#kor';
    byId('window').hidden = circuit;
    byId('circuit').hidden = !circuit;
    document.body.classList.toggle('circuit-shown', circuit);
    if (circuit) {
      draw();
      byId('circuit-title').focus();
    } else {
      document.title = texts.programName;
    }
  }
  byId('circuit-title').tabIndex = -1;
  window.addEventListener('hashchange', route);
  route();
  files.offer();
}
