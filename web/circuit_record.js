// The circuit's record: its table copied as text and as HTML, and its
// sheet, which the module lays out, printed through the print style sheet
// (by its button, or by the browser's own print while the circuit is shown).

import { now } from './locale.js';
import { element } from './record.js';

const byId = (id) => document.getElementById(id);

// `say` shows a short status text.
export function makeCircuitRecord(module, page, say) {
  const texts = module.texts();
  const numbering = module.pageNumbering();
  document.documentElement.style.setProperty('--page-between', JSON.stringify(numbering.between));
  document.documentElement.style.setProperty('--page-after', JSON.stringify(numbering.after));
  // Puts a table on the clipboard as text and as HTML, and says whether it
  // could.
  async function copy(text, html) {
    try {
      await navigator.clipboard.write([
        new ClipboardItem({
          'text/plain': new Blob([text], { type: 'text/plain' }),
          'text/html': new Blob([html], { type: 'text/html' }),
        }),
      ]);
      say(texts.copied);
    } catch {
      say(texts.copyRefused);
    }
  }
  byId('copy-circuit').addEventListener('click', () => copy(page.copyText(), page.copyHtml()));

  // The sheet the print style sheet prints while the circuit is shown: its
  // table's captions repeated on every page (a thead), each section's own
  // entries after the totals, every page numbered (the style sheet's page
  // boxes), the document named after the circuit.
  function drawSheet() {
    const sheet = page.sheet(now());
    const box = byId('circuit-sheet');
    box.textContent = '';
    const head = element('header', 'sheet-head');
    head.append(element('h1', '', sheet.heading), element('p', 'sheet-time', sheet.time));
    box.append(head, element('p', 'sheet-subtitle', sheet.subtitle));
    const facts = element('table', 'sheet-inputs');
    for (const fact of sheet.facts) {
      const tr = element('tr');
      tr.append(element('th', '', fact.caption), element('td', '', fact.value));
      facts.append(tr);
    }
    const table = element('table', 'circuit-sheet-table');
    const thead = element('thead');
    const header = element('tr');
    for (const column of sheet.columns) {
      header.append(element('th', column.number ? 'number' : '', column.caption));
    }
    thead.append(header);
    const tbody = element('tbody');
    sheet.rows.forEach((cells, r) => {
      const tr = element('tr', r === sheet.largest ? 'largest' : '');
      cells.forEach((text, c) => {
        const td = element('td', sheet.columns[c].number ? 'number' : '', text);
        if (sheet.columns[c].gradient) {
          td.style.backgroundColor = sheet.colours[r];
        }
        tr.append(td);
      });
      tbody.append(tr);
    });
    table.append(thead, tbody);
    const totals = element('table', 'sheet-inputs circuit-sheet-totals');
    for (const total of sheet.totals) {
      const tr = element('tr');
      tr.append(element('th', '', total.caption), element('td', '', total.value));
      totals.append(tr);
    }
    box.append(facts, table, totals);
    if (sheet.details.length > 0) {
      box.append(element('h2', 'sheet-details-title', sheet.detailsHeading));
      for (const section of sheet.details) {
        const entry = element('div', 'sheet-details');
        entry.append(element('p', 'sheet-details-section', section.section));
        for (const line of section.lines) {
          entry.append(element('p', 'sheet-details-line', line));
        }
        box.append(entry);
      }
    }
    return sheet.title;
  }
  // The fitter's presetting list, printed on its own (A4 portrait, its
  // captions on every page) by its button.
  function drawPresetting() {
    const list = page.presettingList(now());
    const box = byId('presetting-sheet');
    box.textContent = '';
    const head = element('header', 'sheet-head');
    head.append(element('h1', '', list.heading), element('p', 'sheet-time', list.time));
    box.append(head, element('p', 'sheet-subtitle', list.subtitle));
    const facts = element('table', 'sheet-inputs');
    for (const fact of list.facts) {
      const tr = element('tr');
      tr.append(element('th', '', fact.caption), element('td', '', fact.value));
      facts.append(tr);
    }
    box.append(facts);
    if (list.rows.length > 0) {
      const table = element('table', 'circuit-sheet-table presetting-table');
      const thead = element('thead');
      const header = element('tr');
      for (const column of list.columns) {
        header.append(element('th', column.number ? 'number' : '', column.caption));
      }
      thead.append(header);
      const tbody = element('tbody');
      list.rows.forEach((cells, r) => {
        const tr = element('tr', list.outside[r] ? 'outside-tolerance' : '');
        cells.forEach((text, c) => tr.append(element('td', list.columns[c].number ? 'number' : '', text)));
        tbody.append(tr);
      });
      table.append(thead, tbody);
      box.append(table);
    }
    if (list.note) {
      box.append(element('p', 'sheet-note', list.note));
    }
    return list.title;
  }
  byId('copy-presetting').addEventListener('click', () => {
    const list = page.presettingList('');
    copy(list.text, list.html);
  });

  let shownTitle = '';
  window.addEventListener('beforeprint', () => {
    if (document.body.classList.contains('circuit-shown')) {
      shownTitle = document.title;
      const presetting = document.body.classList.contains('printing-presetting');
      document.title = presetting ? drawPresetting() : drawSheet(); // a PDF saved from it is named after the circuit
    }
  });
  window.addEventListener('afterprint', () => {
    document.body.classList.remove('printing-presetting');
    if (shownTitle) {
      document.title = shownTitle;
      shownTitle = '';
    }
  });
  byId('print-circuit').addEventListener('click', () => window.print());
  byId('print-presetting').addEventListener('click', () => {
    document.body.classList.add('printing-presetting');
    window.print();
  });
}
