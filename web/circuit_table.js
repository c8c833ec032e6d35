// The circuit's sections as a table: a row a section on a wide screen, a
// card a section on a phone (the style sheet lays the rows out as cards,
// each cell with its column's caption), in the tree's reading order, each
// indented under the section that feeds it, a section with branches with a
// button that folds them away. The label's button chooses the section to
// edit; the gradient stands on its band's colour, with the band in words
// where colours are not; the largest contributor is in bold; the index
// circuit's path is marked, a flow outside the tolerance coloured, a
// summed flow greyed, each also told in words.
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

// A row's marks, as the module gives them.
const BRANCHES = 1;
const FOLDED = 2;
const ON_PATH = 4;
const OUTSIDE = 8;
const SUMMED = 16;

// Words a screen reader gets where the eye gets a mark.
function note(text) {
  const span = document.createElement('span');
  span.className = 'visually-hidden';
  span.textContent = `, ${text}`;
  return span;
}

export function makeSectionsTable(columns, bands, texts, onSelect, onFold) {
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
  const flow = columns.findIndex((column) => column.mark === 'flow');
  const resolved = columns.findIndex((column) => column.mark === 'resolved');
  const body = byId('circuit-rows');
  const rows = []; // each row's element, its cells' elements, texts, band, section and marks
  let selected = -1; // the chosen section's row
  let largest = -1;

  function newRow(i) {
    const tr = document.createElement('tr');
    const cells = columns.map((column, c) => {
      const td = cell(c === 0 ? 'th' : 'td', column.caption);
      td.classList.toggle('number', column.number);
      if (c === 0) {
        td.scope = 'row';
        const fold = document.createElement('button');
        fold.type = 'button';
        fold.className = 'fold';
        fold.tabIndex = -1;
        fold.hidden = true;
        fold.addEventListener('click', () => onFold(rows[i].section, !(rows[i].marks & FOLDED)));
        const choose = document.createElement('button');
        choose.type = 'button';
        choose.className = 'choose-section';
        choose.id = `choose-section-${i}`;
        choose.setAttribute('aria-pressed', 'false');
        choose.tabIndex = -1;
        choose.addEventListener('click', () => onSelect(rows[i].section));
        choose.addEventListener('keydown', (event) => step(event, i));
        const path = document.createElement('span');
        path.className = 'path-mark';
        path.setAttribute('aria-hidden', 'true');
        path.textContent = '▶';
        choose.append(document.createElement('span'), note(texts.onIndexPath), note(texts.branchesHidden));
        td.append(path, fold, choose);
      }
      if (c === flow) {
        td.append(document.createElement('span'), note(texts.flowFromBranchesNote));
      }
      if (c === resolved) {
        td.append(document.createElement('span'), note(texts.outsideToleranceNote));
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
    return { tr, cells, texts: [], band: '', section: -1, marks: -1, indent: -1 };
  }

  function write(row, i, c, text) {
    if (row.texts[c] === text) {
      return;
    }
    row.texts[c] = text;
    const td = row.cells[c];
    if (c === 0) {
      td.querySelector('.choose-section').firstChild.textContent = text || `${row.section + 1}.`;
    } else if (c === gradient || c === flow || c === resolved) {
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
    button(to).focus();
  }
  function button(i) {
    return rows[i].cells[0].querySelector('.choose-section');
  }
  let stopAt = -1;
  function stop(i) {
    if (stopAt >= 0 && stopAt < rows.length) {
      button(stopAt).tabIndex = -1;
    }
    stopAt = i;
    if (i >= 0 && i < rows.length) {
      button(i).tabIndex = 0;
    }
  }

  function mark(i, className, on) {
    if (i >= 0 && i < rows.length) {
      rows[i].tr.classList.toggle(className, on);
      if (className === 'selected') {
        button(i).setAttribute('aria-pressed', String(on));
      }
    }
  }

  // A row's place in the tree and its marks, set where they changed.
  function place(row, section, indent, marks) {
    if (row.section !== section) {
      row.section = section;
      row.texts[0] = undefined; // an empty label reads as the section's number
    }
    if (row.indent !== indent) {
      row.indent = indent;
      row.tr.style.setProperty('--indent', indent);
    }
    if (row.marks === marks) {
      return;
    }
    row.marks = marks;
    const head = row.cells[0];
    row.tr.classList.toggle('on-index-path', (marks & ON_PATH) !== 0);
    const [, onPath, hidden] = head.querySelector('.choose-section').children;
    onPath.hidden = (marks & ON_PATH) === 0;
    hidden.hidden = (marks & FOLDED) === 0;
    const fold = head.querySelector('.fold');
    fold.hidden = (marks & BRANCHES) === 0;
    fold.textContent = marks & FOLDED ? '▸' : '▾';
    fold.setAttribute('aria-expanded', String((marks & FOLDED) === 0));
    fold.setAttribute('aria-label', marks & FOLDED ? texts.expandBranches : texts.collapseBranches);
    if (flow >= 0) {
      row.cells[flow].classList.toggle('computed', (marks & SUMMED) !== 0);
      row.cells[flow].lastChild.hidden = (marks & SUMMED) === 0;
    }
    if (resolved >= 0) {
      row.cells[resolved].classList.toggle('outside-tolerance', (marks & OUTSIDE) !== 0);
      row.cells[resolved].lastChild.hidden = (marks & OUTSIDE) === 0;
    }
  }

  // Draws the sections as `all` (the module's rows) gives them; `chosen`
  // is the chosen section.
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
      place(row, all.sections[i], all.indents[i], all.marks[i]);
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
    selected = all.sections.indexOf(chosen);
    largest = all.sections.indexOf(view.largest);
    mark(selected, 'selected', true);
    mark(largest, 'largest', true);
    stop(selected >= 0 ? selected : Math.min(Math.max(stopAt, 0), rows.length - 1));
  }

  return {
    draw,
    // The button that chooses a section, to give it the focus back.
    button: (section) => {
      const i = rows.findIndex((row) => row.section === section);
      return i >= 0 ? button(i) : null;
    },
  };
}
