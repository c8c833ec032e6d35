// The results panel and Calculate: the ten result rows, each value named
// after its caption, the gradient's row on the rating bar with the legend
// under it, and Calculate's outcome shown step by step in the order the
// module gives.

import { now } from './locale.js';
import { messageOpen, showMessage } from './messages.js';

const byId = (id) => document.getElementById(id);

function element(tag, className, text) {
  const e = document.createElement(tag);
  e.className = className;
  if (text !== undefined) {
    e.textContent = text;
  }
  return e;
}

// The rows, the bar and the legend; returns the value elements in the rows'
// order and the bar.
function buildPanel(rows, legend) {
  const values = [];
  const bar = element('div', 'rating-bar');
  bar.id = 'rating-bar';
  bar.style.backgroundColor = legend[1].colour;
  rows.forEach((row, i) => {
    const line = element('div', 'result');
    const caption = element('span', 'caption', row.caption);
    caption.id = `result-caption-${i}`;
    const value = element('output', 'value', '0');
    value.id = `result-${i}`;
    value.setAttribute('aria-label', row.name);
    line.append(caption, value);
    values.push(value);
    if (row.gradient) {
      // The gradient's row stands on the rating bar, the loss and head below
      // the legend.
      line.classList.add('gradient');
      bar.append(line);
      byId('result-rows').append(bar);
    } else if (row.afterTooHighMessage) {
      line.classList.add('loss');
      byId('after-bar-rows').append(line);
    } else {
      byId('result-rows').append(line);
    }
  });
  for (const band of legend) {
    const swatch = element('span', 'swatch', band.words);
    swatch.style.backgroundColor = band.colour;
    byId('legend').append(swatch);
  }
  return { values, bar };
}

// Calculate with its button (and Alt+S, the button's access key). onRecord
// runs once there is a calculation to copy and print.
export function makeResults(module, form, lists, fields, onRecord) {
  const { values, bar } = buildPanel(module.resultRows(), module.legend());
  const { ShowStep } = module;

  async function show(outcome) {
    for (const step of outcome.steps) {
      switch (step.what) {
        case ShowStep.Message:
          await showMessage(step.message);
          break;
        case ShowStep.PipePicture:
          lists.showPicture(outcome.pipeType);
          break;
        case ShowStep.Rows:
          for (const row of step.rows) {
            values[row].textContent = outcome.texts[row];
          }
          break;
        case ShowStep.RatingBar:
          bar.style.backgroundColor = outcome.colour;
          bar.dataset.band = outcome.band;
          break;
        case ShowStep.RecordCommands:
          onRecord();
          break;
        default:
          break;
      }
    }
  }

  async function calculate() {
    if (messageOpen()) {
      return;
    }
    await fields.checkPending();
    await show(
      form.calculate(
        lists.fluid.selectedIndex,
        lists.pipeType.selectedIndex,
        lists.size.selectedIndex,
        fields.text(fields.Temperature),
        fields.text(fields.Flow),
        fields.text(fields.Length),
        now(),
      ),
    );
  }

  const button = byId('calculate');
  button.addEventListener('click', () => calculate());
  fields.watchPress(button, calculate);
  return { enable: () => (button.disabled = false) };
}
