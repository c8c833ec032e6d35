// The dialogs of a name, a source and rows of two figures: a presetting
// valve's table (its kind, positions and Kv) and the pump's curve (flows and
// heads, with the chart of the pump, the system and the operating point as
// inline SVG). What they read and check is the module's; a refused dialog
// shows the message and points at the field or the row's cell.

import { showMessage } from './messages.js';

const byId = (id) => document.getElementById(id);
const SVG = 'http://www.w3.org/2000/svg';

function svg(tag, attributes, text) {
  const e = document.createElementNS(SVG, tag);
  for (const [name, value] of Object.entries(attributes)) {
    e.setAttribute(name, value);
  }
  if (text !== undefined) {
    e.textContent = text;
  }
  return e;
}

// The chart as the module lays it out: axes from zero with their ticks and
// units, the pump's fitted curve (solid), the system's (dashed), the maker's
// points (rings) and the operating point (a dot), and their legend.
export function drawPumpChart(box, chart, texts) {
  box.textContent = '';
  if (!chart) {
    box.append(Object.assign(document.createElement('p'), { textContent: texts.noPumpChart }));
    return;
  }
  const width = 480;
  const height = 330;
  const plot = { left: 44, top: 22, right: width - 16, bottom: height - 78 };
  const x = (flow) => plot.left + (flow / chart.flow.most) * (plot.right - plot.left);
  const y = (head) => plot.bottom - (head / chart.head.most) * (plot.bottom - plot.top);
  const picture = svg('svg', { viewBox: `0 0 ${width} ${height}`, role: 'img', class: 'pump-svg' });
  picture.setAttribute('aria-label', `${chart.caption}. ${chart.operatingLegend}`);
  for (const [value, text] of chart.flow.ticks) {
    picture.append(svg('line', { x1: x(value), y1: plot.top, x2: x(value), y2: plot.bottom, class: 'grid' }),
      svg('text', { x: x(value), y: plot.bottom + 14, 'text-anchor': 'middle' }, text));
  }
  for (const [value, text] of chart.head.ticks) {
    picture.append(svg('line', { x1: plot.left, y1: y(value), x2: plot.right, y2: y(value), class: 'grid' }),
      svg('text', { x: plot.left - 4, y: y(value) + 4, 'text-anchor': 'end' }, text));
  }
  picture.append(
    svg('line', { x1: plot.left, y1: plot.bottom, x2: plot.right, y2: plot.bottom, class: 'axis' }),
    svg('line', { x1: plot.left, y1: plot.bottom, x2: plot.left, y2: plot.top, class: 'axis' }),
    svg('text', { x: 2, y: 12 }, chart.head.caption),
    svg('text', { x: plot.right, y: plot.bottom + 30, 'text-anchor': 'end' }, chart.flow.caption));
  const clip = svg('clipPath', { id: 'pump-plot' });
  clip.append(svg('rect', { x: plot.left - 1, y: plot.top - 1, width: plot.right - plot.left + 2,
    height: plot.bottom - plot.top + 2 }));
  picture.append(clip);
  const curve = (points, className) => svg('polyline', {
    points: points.map(([flow, head]) => `${x(flow).toFixed(1)},${y(head).toFixed(1)}`).join(' '),
    class: className, 'clip-path': 'url(#pump-plot)' });
  picture.append(curve(chart.pump, 'pump-curve'), curve(chart.system, 'system-curve'));
  for (const [flow, head] of chart.maker) {
    picture.append(svg('circle', { cx: x(flow), cy: y(head), r: 4, class: 'maker-point' }));
  }
  for (const [flow, head] of chart.operating) {
    picture.append(svg('circle', { cx: x(flow), cy: y(head), r: 6, class: 'operating-point' }));
  }
  // The legend: two lines of two entries under the axes.
  const legend = [['pump-curve', chart.pumpLegend], ['system-curve', chart.systemLegend],
    ['maker-point', chart.makerLegend], ['operating-point', chart.operatingLegend]];
  legend.forEach(([className, text], i) => {
    const lx = 8 + (i % 2) * (width / 2);
    const ly = plot.bottom + 48 + Math.floor(i / 2) * 18;
    picture.append(className.endsWith('curve')
      ? svg('line', { x1: lx, y1: ly - 4, x2: lx + 26, y2: ly - 4, class: className })
      : svg('circle', { cx: lx + 13, cy: ly - 4, r: className === 'maker-point' ? 4 : 6, class: className }),
    svg('text', { x: lx + 32, y: ly }, text));
  });
  box.append(picture);
}

// Opens the dialog with the texts given; `kinds` lists a table's kinds
// (none for the pump); `removeText` names the third button (none: no such
// button). `take(texts, remove)` returns the refusal or null; `preview`
// (the pump's) draws the chart for the rows as they stand. Resolves once
// closed.
function openDialog({ title, nameCaption, columns, values, kinds, removeText, take, preview, texts }) {
  const dialog = byId('rows-dialog');
  byId('rows-title').textContent = title;
  byId('rows-name-label').textContent = nameCaption;
  byId('rows-name').value = values.name;
  byId('rows-source').value = values.source;
  byId('rows-kind-row').hidden = !kinds;
  const kind = byId('rows-kind');
  kind.textContent = '';
  for (const item of kinds || []) {
    kind.add(new Option(item));
  }
  kind.selectedIndex = values.kind || 0;
  byId('rows-first').textContent = columns[0];
  byId('rows-second').textContent = columns[1];
  byId('pump-figure').hidden = !preview;
  const remove = byId('rows-remove');
  remove.hidden = !removeText;
  remove.textContent = removeText || '';
  const body = byId('rows-table').tBodies[0];

  const rows = () => [...body.rows].map((tr) => [...tr.querySelectorAll('input')].map((input) => input.value));
  const redraw = () => {
    if (!preview) {
      return;
    }
    const chart = preview(byId('rows-name').value, rows());
    drawPumpChart(byId('pump-chart'), chart, texts);
    byId('rows-operating').textContent = chart ? chart.operatingLegend : '';
  };
  const addRow = (first, second) => {
    const tr = document.createElement('tr');
    const n = body.rows.length + 1;
    [first, second].forEach((value, c) => {
      const td = document.createElement('td');
      const input = Object.assign(document.createElement('input'), { type: 'text', value, autocomplete: 'off' });
      input.className = c === 1 || preview ? 'number' : '';
      input.inputMode = c === 1 || preview ? 'decimal' : 'text';
      input.setAttribute('aria-label', `${n}. ${columns[c]}`);
      input.addEventListener('change', redraw);
      td.append(input);
      tr.append(td);
    });
    const td = document.createElement('td');
    const drop = Object.assign(document.createElement('button'), { type: 'button', textContent: '×' });
    drop.setAttribute('aria-label', `${texts.removeRow}: ${n}.`);
    drop.addEventListener('click', () => {
      tr.remove();
      redraw();
    });
    td.append(drop);
    tr.append(td);
    body.append(tr);
  };
  body.textContent = '';
  for (const [first, second] of values.rows) {
    addRow(first, second);
  }
  if (values.rows.length === 0) {
    addRow('', '');
  }
  redraw();

  return new Promise((resolve) => {
    const finish = async (removing) => {
      const refusal = take({ name: byId('rows-name').value, source: byId('rows-source').value,
        kind: kind.selectedIndex, rows: rows() }, removing);
      if (refusal) {
        await showMessage(refusal.message);
        const to = refusal.field === 0 ? byId('rows-name') : refusal.field === 1 ? byId('rows-source')
          : body.rows[refusal.row]?.querySelectorAll('input')[refusal.column];
        to?.focus();
        return;
      }
      dialog.close();
    };
    const ok = () => finish(false);
    const removed = () => finish(true);
    const cancel = () => dialog.close();
    const add = () => {
      addRow('', '');
      body.rows[body.rows.length - 1].querySelector('input').focus();
    };
    byId('rows-ok').addEventListener('click', ok);
    remove.addEventListener('click', removed);
    byId('rows-cancel').addEventListener('click', cancel);
    byId('rows-add').addEventListener('click', add);
    dialog.addEventListener('close', () => {
      byId('rows-ok').removeEventListener('click', ok);
      remove.removeEventListener('click', removed);
      byId('rows-cancel').removeEventListener('click', cancel);
      byId('rows-add').removeEventListener('click', add);
      resolve();
    }, { once: true });
    dialog.showModal();
    byId('rows-name').focus();
  });
}

// A valve table's dialog: a new table (choice -1) or one of the choices;
// `keep(libraryText)` keeps the library the dialog leaves. Resolves to the
// notice to show once it is closed (a library that cannot be read), or
// null.
export async function editValveTable(page, texts, choice, section, library, keep) {
  const values = page.valveTableTexts(choice, library);
  let notice = null;
  await openDialog({
    title: texts.valveTableTitle,
    nameCaption: texts.tableNameCaption,
    columns: [texts.settingColumn, texts.kvColumn],
    values,
    kinds: values.kinds,
    removeText: values.inLibrary ? texts.removeFromLibrary : '',
    texts,
    take: (typed, removing) => {
      const taken = page.takeValveTable(choice, section, typed.name, typed.source, typed.kind, typed.rows,
        removing, library);
      if (taken.library !== undefined) {
        keep(taken.library);
      }
      notice = taken.notice || notice;
      return taken.refusal;
    },
  });
  return notice;
}

// The pump's dialog, with its chart as the rows stand.
export function editPump(page, texts) {
  const values = page.pumpTexts();
  return openDialog({
    title: texts.pumpTitle,
    nameCaption: texts.pumpNameCaption,
    columns: [texts.pumpFlowColumn, texts.pumpHeadColumn],
    values,
    kinds: null,
    removeText: values.has ? texts.removePump : '',
    texts,
    preview: (name, rows) => page.pumpChart(name, rows),
    take: (typed, removing) => page.takePump(typed.name, typed.source, typed.rows, removing),
  });
}
