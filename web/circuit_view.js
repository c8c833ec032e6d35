// The circuit view (#kor): the circuit's name, fluid, fitting data and
// margin, its sections' table, the selected section's editor and the
// totals, with the commands that add, move and take away sections and undo
// a change. Every change goes through the module's CircuitPage, by the
// window's rules; the view only draws what it returns.

import { drawSectionEditor } from './circuit_editor.js';
import { makeCircuitFiles } from './circuit_files.js';
import { drawSections } from './circuit_table.js';
import { decimalSeparator } from './locale.js';
import { messageOpen, showMessage } from './messages.js';

const byId = (id) => document.getElementById(id);

export function makeCircuitView(module, form, lists, fields) {
  const page = new module.CircuitPage(decimalSeparator());
  const catalogue = module.catalogue();
  const columns = module.circuitColumns();
  const texts = module.texts();
  const history = []; // the circuit before each change, as its file writes it
  let selected = -1;

  for (const name of catalogue.fluids) {
    byId('circuit-fluid').add(new Option(name));
  }
  for (const data of module.fittingDataSets()) {
    byId('circuit-data').add(new Option(data.caption));
  }

  function draw() {
    const view = page.view();
    selected = Math.min(selected, view.sections.length - 1);
    if (document.activeElement !== byId('circuit-name')) {
      byId('circuit-name').value = view.name;
    }
    byId('circuit-fluid').selectedIndex = view.fluid;
    byId('circuit-data').selectedIndex = view.fittingData;
    byId('circuit-margin').value = view.margin;
    drawSections(columns, view, selected, (section) => select(section));
    drawSectionEditor(page, catalogue, columns, texts, view, selected, edit);
    byId('total-loss').textContent = view.totalLoss;
    byId('pump-head').textContent = view.pumpHead;
    byId('largest').textContent = view.largestName ? `${texts.largestCaption}: ${view.largestName}` : '';
    byId('undo-circuit').disabled = history.length === 0;
    for (const id of ['remove-section', 'move-up', 'move-down']) {
      byId(id).disabled = selected < 0;
    }
  }

  function select(section) {
    selected = section;
    redraw();
  }

  // Draws the view anew once the focus has moved on (a change is told as a
  // field is left), and gives the focus back to the control of the same id.
  function redraw() {
    setTimeout(() => {
      const focused = document.activeElement ? document.activeElement.id : '';
      draw();
      if (focused && byId(focused) && document.activeElement !== byId(focused)) {
        byId(focused).focus();
      }
    });
  }

  // A change: applied, or its message shown and the view drawn as it
  // stands; where it changed the circuit, kept for undo and in the
  // browser's storage.
  async function edit(change) {
    if (messageOpen()) {
      return;
    }
    const before = page.save();
    const refusal = change(page);
    if (refusal) {
      await showMessage(refusal.message);
    } else {
      const after = page.save();
      if (after !== before) {
        history.push(before);
        files.keep(after);
      }
    }
    redraw();
  }

  const files = makeCircuitFiles(module, page, history, draw);

  byId('circuit-name').addEventListener('change', (e) => edit((p) => p.setName(e.target.value)));
  byId('circuit-fluid').addEventListener('change', (e) => edit((p) => p.setFluid(e.target.selectedIndex)));
  byId('circuit-data').addEventListener('change', (e) => edit((p) => p.setFittingData(e.target.selectedIndex)));
  byId('circuit-margin').addEventListener('change', (e) => edit((p) => p.setMargin(e.target.value)));
  byId('add-section').addEventListener('click', () => {
    const at = selected < 0 ? page.view().sections.length : selected + 1;
    edit((p) => {
      selected = p.addSection(at);
    });
  });
  byId('section-from-calculation').addEventListener('click', () => {
    const at = selected < 0 ? page.view().sections.length : selected + 1;
    edit((p) => {
      const refusal = p.insertFromCalculation(at, form, lists.fluid.selectedIndex, lists.pipeType.selectedIndex,
        lists.size.selectedIndex, fields.text(fields.Temperature), fields.text(fields.Flow),
        fields.text(fields.Length));
      selected = refusal ? selected : at;
      return refusal;
    });
  });
  byId('remove-section').addEventListener('click', () => edit((p) => p.removeSection(selected)));
  for (const [id, by] of [['move-up', -1], ['move-down', 1]]) {
    byId(id).addEventListener('click', () => {
      const to = selected + by;
      if (to >= 0 && to < page.view().sections.length) {
        edit((p) => {
          p.moveSection(selected, by);
          selected = to;
        });
      }
    });
  }
  byId('undo-circuit').addEventListener('click', () => {
    if (history.length > 0) {
      page.open(history.pop(), '');
      files.keep();
      draw();
    }
  });

  // The view is the address #kor; the calculation is everything else.
  function route() {
    const circuit = window.location.hash === '#kor';
    byId('window').hidden = circuit;
    byId('circuit').hidden = !circuit;
    document.body.classList.toggle('circuit-shown', circuit);
    if (circuit) {
      draw();
      byId('circuit-title').focus();
    }
  }
  byId('circuit-title').tabIndex = -1;
  window.addEventListener('hashchange', route);
  route();
  files.offerStored();
}
