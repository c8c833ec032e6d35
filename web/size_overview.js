// The size overview, where the window shows it in its opened size list:
// each size of the chosen pipe type with the velocity and gradient it
// would give for the fluid, flow and temperature on the page, on its band's
// colour and in words. A row chooses its size; while open, it follows every
// change of the inputs, however made.

const byId = (id) => document.getElementById(id);

export function makeSizeOverview(form, lists, fields) {
  const button = byId('size-overview');
  const preview = byId('size-preview');

  function close() {
    preview.hidden = true;
    button.setAttribute('aria-expanded', 'false');
  }

  function row(figure, i, sizeText) {
    const line = document.createElement('tr');
    line.style.backgroundColor = figure.colour;
    line.dataset.band = figure.band;
    if (i === lists.size.selectedIndex) {
      line.classList.add('current');
      line.setAttribute('aria-current', 'true');
    }
    const size = document.createElement('th');
    size.scope = 'row';
    const choose = document.createElement('button');
    choose.type = 'button';
    choose.textContent = sizeText;
    choose.setAttribute('aria-describedby', `preview-${i}`);
    choose.addEventListener('click', () => {
      lists.size.selectedIndex = i;
      close();
      lists.size.focus();
    });
    // The figures and band in words, read by screen readers as the button's
    // description; the band's word shows where colours are not (forced
    // colours).
    const description = document.createElement('span');
    description.id = `preview-${i}`;
    description.hidden = true;
    description.textContent = figure.description;
    const word = document.createElement('span');
    word.className = 'band-word';
    word.setAttribute('aria-hidden', 'true');
    word.textContent = figure.bandWords;
    size.append(choose, description, word);
    const velocity = document.createElement('td');
    velocity.textContent = figure.velocity;
    const gradient = document.createElement('td');
    gradient.textContent = figure.gradient;
    line.append(size, velocity, gradient);
    return line;
  }

  function fill() {
    const body = byId('size-preview-rows');
    body.textContent = '';
    const sizes = lists.sizes();
    const figures = form.previewSizes(
      lists.fluid.selectedIndex,
      lists.pipeType.selectedIndex,
      fields.text(fields.Flow),
      fields.text(fields.Temperature),
    );
    figures.forEach((figure, i) => body.append(row(figure, i, sizes[i])));
  }

  button.addEventListener('click', () => {
    if (!preview.hidden) {
      close();
      return;
    }
    fill();
    preview.hidden = false;
    button.setAttribute('aria-expanded', 'true');
  });
  preview.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      close();
      button.focus();
    }
  });
  const follow = () => {
    if (!preview.hidden) {
      fill();
    }
  };
  for (const control of [lists.fluid, lists.pipeType, lists.size]) {
    control.addEventListener('change', follow);
  }
  fields.onChange((field) => {
    if (field === fields.Flow || field === fields.Temperature) {
      follow();
    }
  });
  button.disabled = false;
}
