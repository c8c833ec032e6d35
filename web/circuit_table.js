// The circuit's sections as a table: a row a section on a wide screen, a
// card a section on a phone (the style sheet lays the rows out as cards,
// each cell with its column's caption). The label's button chooses the
// section to edit; the gradient stands on its band's colour, with the band
// in words where colours are not; the largest contributor is in bold.

const byId = (id) => document.getElementById(id);

function cell(tag, text, caption) {
  const c = document.createElement(tag);
  c.textContent = text;
  if (caption) {
    c.dataset.caption = caption;
  }
  return c;
}

export function drawSections(columns, view, selected, onSelect) {
  const head = byId('circuit-columns');
  if (head.childElementCount === 0) {
    for (const column of columns) {
      const th = cell('th', column.caption);
      th.scope = 'col';
      head.append(th);
    }
  }
  const body = byId('circuit-rows');
  body.textContent = '';
  view.sections.forEach((section, i) => {
    const row = document.createElement('tr');
    row.classList.toggle('selected', i === selected);
    row.classList.toggle('largest', i === view.largest);
    section.cells.forEach((text, c) => {
      const column = columns[c];
      const td = cell(c === 0 ? 'th' : 'td', '', column.caption);
      if (c === 0) {
        td.scope = 'row';
        const choose = document.createElement('button');
        choose.type = 'button';
        choose.className = 'choose-section';
        choose.id = `choose-section-${i}`;
        choose.textContent = text || `${i + 1}.`;
        choose.setAttribute('aria-pressed', String(i === selected));
        choose.addEventListener('click', () => onSelect(i));
        td.append(choose);
      } else {
        td.textContent = text;
      }
      td.classList.toggle('number', column.number);
      if (column.kind === 'gradient') {
        td.style.backgroundColor = section.colour;
        td.dataset.band = section.band;
        const word = cell('span', section.bandWords);
        word.className = 'band-word';
        td.append(' ', word);
      }
      row.append(td);
    });
    body.append(row);
  });
}
