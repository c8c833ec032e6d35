// "Csősorozatok…": the user's pipe series, kept in the browser (the desktop
// library file's format). The list, a series' form with its sizes, a new
// one begun, one taken out, a ready one added; every change is the
// module's, by the behaviour's rules, and is kept at once. A refusal shows
// the message and keeps nothing.

import { showMessage } from './messages.js';

const byId = (id) => document.getElementById(id);
const KEY = 'sorvane-flow-pipe-series';

// The kept library's text ('' where there is none or the browser keeps none).
export function keptSeries() {
  try {
    return localStorage.getItem(KEY) || '';
  } catch {
    return '';
  }
}
function keep(text) {
  try {
    localStorage.setItem(KEY, text);
    return true;
  } catch {
    return false;
  }
}

// The event each kept library is told by (its text the detail), for every
// view whose pipe type lists offer the series.
export const SERIES_CHANGED = 'pipeserieschange';

// Opens the dialog. Resolves once closed.
export function openSeriesDialog(module, texts, separator) {
  const dialog = byId('series-dialog');
  const list = byId('series-list');
  const body = byId('series-table').tBodies[0];
  const columns = [texts.sizeNameColumn, texts.innerDiameterColumn];
  let shown = -1;

  const addRow = (name, diameter) => {
    const tr = document.createElement('tr');
    const n = body.rows.length + 1;
    [name, diameter].forEach((value, c) => {
      const td = document.createElement('td');
      const input = Object.assign(document.createElement('input'), { type: 'text', value, autocomplete: 'off' });
      input.className = c === 1 ? 'number' : '';
      input.inputMode = c === 1 ? 'decimal' : 'text';
      input.setAttribute('aria-label', `${n}. ${columns[c]}`);
      td.append(input);
      tr.append(td);
    });
    const td = document.createElement('td');
    const drop = Object.assign(document.createElement('button'), { type: 'button', textContent: '×' });
    drop.setAttribute('aria-label', `${texts.removeRow}: ${n}.`);
    drop.addEventListener('click', () => tr.remove());
    td.append(drop);
    tr.append(td);
    body.append(tr);
  };
  const show = (position) => {
    const library = module.seriesLibrary(keptSeries());
    list.textContent = '';
    for (const name of library.names) {
      list.add(new Option(name));
    }
    shown = position >= 0 && position < library.names.length ? position : -1;
    list.selectedIndex = shown;
    byId('series-remove').disabled = shown < 0;
    const form = module.seriesForm(keptSeries(), shown, separator);
    byId('series-name').value = form.name;
    byId('series-source').value = form.source;
    byId('series-roughness').value = form.roughness;
    body.textContent = '';
    for (const [name, diameter] of form.sizes) {
      addRow(name, diameter);
    }
    if (form.sizes.length === 0) {
      addRow('', '');
    }
  };
  // A change the module made: kept, or the message why not.
  const kept = async (change) => {
    if (change.refusal) {
      await showMessage(change.refusal);
      return;
    }
    if (!keep(change.text)) {
      await showMessage({ icon: 'warning', title: texts.programName, text: texts.storageRefused });
      return;
    }
    document.dispatchEvent(new CustomEvent(SERIES_CHANGED, { detail: change.text }));
    show(change.shown);
    byId('series-said').textContent = change.said;
  };
  const rows = () => [...body.rows].map((tr) => [...tr.querySelectorAll('input')].map((input) => input.value));

  const ready = byId('series-ready');
  if (ready.options.length === 0) {
    for (const name of module.readySeries()) {
      ready.add(new Option(name));
    }
  }
  byId('series-said').textContent = module.seriesLibrary(keptSeries()).names.length === 0 ? texts.noSeries : '';
  show(0);

  const handlers = [
    [list, 'change', () => show(list.selectedIndex)],
    [byId('series-new'), 'click', () => {
      show(-1);
      byId('series-name').focus();
    }],
    [byId('series-remove'), 'click', () => shown >= 0 && kept(module.removeSeries(keptSeries(), shown))],
    [byId('series-add-row'), 'click', () => {
      addRow('', '');
      body.rows[body.rows.length - 1].querySelector('input').focus();
    }],
    [byId('series-save'), 'click', () => kept(module.saveSeries(keptSeries(), byId('series-name').value,
      byId('series-source').value, byId('series-roughness').value, rows(), shown, separator))],
    [byId('series-add-ready'), 'click', () => kept(module.addReadySeries(keptSeries(), ready.selectedIndex))],
    [byId('series-close'), 'click', () => dialog.close()],
  ];
  return new Promise((resolve) => {
    for (const [element, event, handler] of handlers) {
      element.addEventListener(event, handler);
    }
    dialog.addEventListener('close', () => {
      for (const [element, event, handler] of handlers) {
        element.removeEventListener(event, handler);
      }
      resolve();
    }, { once: true });
    dialog.showModal();
    list.focus();
  });
}
