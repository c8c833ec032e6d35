// The circuit's sections as a table: a row a section on a wide screen, a
// card a section on a phone (the style sheet lays the rows out as cards,
// each cell with its column's caption). The label's button chooses the
// section to edit; the gradient stands on its band's colour, with the band
// in words where colours are not; the largest contributor is in bold.
//
// The table is one stop for the Tab key: the chosen section's button (or the
// first), and the arrow keys, Home and End go from section to section; Tab
// then reaches the section's editor, whatever the number of sections.
//
// A change draws only what it changed: the rows are kept, a cell's text is
// written only where it differs, and rows are added or taken away at the
// end. (A thousand sections drawn anew took seconds; one edit now changes a
// few cells and the shares.)

const byId = (id) => document.getElementById(id);
const CELL = '\u001f';
const ROW = '\u001e';

function cell(tag, caption) {
  const c = document.createElement(tag);
  c.dataset.caption = caption;
  return c;
}

export function makeSectionsTable(columns, bands, onSelect) {
  const head = byId('circuit-columns');
  for (const column of columns) {
    const th = document.createElement('th');
    th.scope = 'col';
    if (column.heading !== column.caption) {
      const short = document.createElement('abbr');
      short.title = column.caption;
      short.textContent = column.heading;
      th.append(short);
    } else {
      th.textContent = column.caption;
    }
    th.classList.toggle('number', column.number);
    head.append(th);
  }
  const gradient = columns.findIndex((column) => column.kind === 'gradient');
  const body = byId('circuit-rows');
  const rows = []; // each row's element, its cells' elements, texts and band
  let selected = -1;
  let largest = -1;

  function newRow(i) {
    const tr = document.createElement('tr');
    const cells = columns.map((column, c) => {
      const td = cell(c === 0 ? 'th' : 'td', column.caption);
      td.classList.toggle('number', column.number);
      if (c === 0) {
        td.scope = 'row';
        const choose = document.createElement('button');
        choose.type = 'button';
        choose.className = 'choose-section';
        choose.id = `choose-section-${i}`;
        choose.setAttribute('aria-pressed', 'false');
        choose.tabIndex = -1;
        choose.addEventListener('click', () => onSelect(i));
        choose.addEventListener('keydown', (event) => step(event, i));
        td.append(choose);
      }
      if (c === gradient) {
        const figure = document.createElement('span');
        const word = document.createElement('span');
        word.className = 'band-word';
        td.append(figure, ' ', word);
      }
      tr.append(td);
      return td;
    });
    return { tr, cells, texts: [], band: '' };
  }

  function write(row, i, c, text) {
    if (row.texts[c] === text) {
      return;
    }
    row.texts[c] = text;
    const td = row.cells[c];
    if (c === 0) {
      td.firstChild.textContent = text || `${i + 1}.`;
    } else if (c === gradient) {
      td.firstChild.textContent = text;
    } else {
      td.textContent = text;
    }
  }

  // The arrow keys, Home and End move the focus from section to section.
  function step(event, i) {
    const to = { ArrowDown: i + 1, ArrowUp: i - 1, Home: 0, End: rows.length - 1 }[event.key];
    if (to === undefined || to < 0 || to >= rows.length) {
      return;
    }
    event.preventDefault();
    stop(to);
    rows[to].cells[0].firstChild.focus();
  }
  let stopAt = -1;
  function stop(i) {
    if (stopAt >= 0 && stopAt < rows.length) {
      rows[stopAt].cells[0].firstChild.tabIndex = -1;
    }
    stopAt = i;
    if (i >= 0 && i < rows.length) {
      rows[i].cells[0].firstChild.tabIndex = 0;
    }
  }

  function mark(i, className, on) {
    if (i >= 0 && i < rows.length) {
      rows[i].tr.classList.toggle(className, on);
      if (className === 'selected') {
        rows[i].cells[0].firstChild.setAttribute('aria-pressed', String(on));
      }
    }
  }

  // Draws the sections as `all` (the module's rows) gives them.
  function draw(all, view, chosen) {
    const lines = all.cells === '' ? [] : all.cells.split(ROW);
    while (rows.length > lines.length) {
      rows.pop().tr.remove();
    }
    while (rows.length < lines.length) {
      const row = newRow(rows.length);
      rows.push(row);
      body.append(row.tr);
    }
    lines.forEach((line, i) => {
      const row = rows[i];
      line.split(CELL).forEach((text, c) => write(row, i, c, text));
      const band = all.bands[i];
      if (row.band !== band) {
        row.band = band;
        const td = row.cells[gradient];
        td.style.backgroundColor = bands[band].colour;
        td.dataset.band = band;
        td.lastChild.textContent = bands[band].words;
      }
    });
    mark(selected, 'selected', false);
    mark(largest, 'largest', false);
    selected = chosen;
    largest = view.largest;
    mark(selected, 'selected', true);
    mark(largest, 'largest', true);
    stop(selected >= 0 ? selected : Math.min(Math.max(stopAt, 0), rows.length - 1));
  }

  return {
    draw,
    // The button that chooses a section, to give it the focus back.
    button: (i) => (i >= 0 && i < rows.length ? rows[i].cells[0].firstChild : null),
  };
}
