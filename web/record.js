// The last calculation's record: copied as text and as an HTML table (Ctrl+C
// where no text is selected, and its button), and printed as the
// calculation sheet the module lays out, through the print style sheet.

const byId = (id) => document.getElementById(id);

// A new element of a class, with a text.
export function element(tag, className, text) {
  const e = document.createElement(tag);
  if (className) {
    e.className = className;
  }
  if (text !== undefined) {
    e.textContent = text;
  }
  return e;
}

// The sheet's tables: names left with their units after them, numbers in a
// column of their own with the units beside it.
function table(contents) {
  const t = element('table', contents.numbers ? 'sheet-numbers' : 'sheet-inputs');
  for (const line of contents.lines) {
    const tr = element('tr');
    tr.append(element('th', '', line.caption));
    if (contents.numbers) {
      tr.append(element('td', 'figure', line.value), element('td', 'unit', line.unit));
    } else {
      tr.append(element('td', '', line.unit ? `${line.value} ${line.unit}` : line.value));
    }
    t.append(tr);
  }
  return t;
}

function renderSheet(contents) {
  const sheet = byId('sheet');
  sheet.textContent = '';
  const head = element('header', 'sheet-head');
  head.append(element('h1', '', contents.heading), element('p', 'sheet-time', contents.time));
  sheet.append(head, element('p', 'sheet-subtitle', contents.subtitle));
  for (const contentsTable of contents.tables) {
    sheet.append(element('h2', '', contentsTable.title), table(contentsTable));
  }
  const bar = element('p', 'sheet-bar', contents.bar);
  bar.style.backgroundColor = contents.barColour;
  const legend = element('p', 'sheet-legend');
  for (const band of contents.legend) {
    const swatch = element('span', band.chosen ? 'chosen' : '', band.words);
    swatch.style.backgroundColor = band.colour;
    legend.append(swatch);
  }
  sheet.append(bar, legend, element('p', 'sheet-note', contents.note));
  document.body.classList.add('has-record');
}

export function makeRecord(texts, form) {
  const copyButton = byId('copy');
  const printButton = byId('print');
  const status = byId('copy-status');
  let statusTimer = 0;

  // What copying did, said beside its button for a few seconds.
  function say(text) {
    status.textContent = text;
    clearTimeout(statusTimer);
    statusTimer = setTimeout(() => (status.textContent = ''), 4000);
  }

  document.addEventListener('copy', (event) => {
    const record = form.lastCalculation();
    const focused = document.activeElement;
    const fieldSelection = focused instanceof HTMLInputElement && focused.selectionStart !== focused.selectionEnd;
    if (record === null || fieldSelection || String(window.getSelection()) !== '') {
      return;
    }
    event.clipboardData.setData('text/plain', record.text);
    event.clipboardData.setData('text/html', record.html);
    event.preventDefault();
  });
  copyButton.addEventListener('click', async () => {
    const record = form.lastCalculation();
    if (record === null) {
      return;
    }
    try {
      if (navigator.clipboard && window.ClipboardItem) {
        await navigator.clipboard.write([
          new ClipboardItem({
            'text/plain': new Blob([record.text], { type: 'text/plain' }),
            'text/html': new Blob([record.html], { type: 'text/html' }),
          }),
        ]);
      } else if (!document.execCommand('copy')) {
        throw new Error('copy refused');
      }
      say(texts.copied);
    } catch {
      say(texts.copyRefused);
    }
  });
  printButton.addEventListener('click', () => {
    if (form.lastCalculation() !== null) {
      window.print();
    }
  });

  // A new calculation: it can be copied and printed, and the sheet shows it.
  return function recordChanged() {
    copyButton.disabled = false;
    printButton.disabled = false;
    renderSheet(form.lastCalculation().sheet);
  };
}
