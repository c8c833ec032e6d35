// Calculate and its results: the page comes with the ten result rows laid
// out (each value named after its caption, the gradient's on the rating
// bar with its band in words), and Calculate's outcome is shown step by step
// in the order the module gives.

import { now } from './locale.js';
import { messageOpen, showMessage } from './messages.js';

const byId = (id) => document.getElementById(id);

// Calculate with its button (and Alt+S, the button's access key). onRecord
// runs once there is a calculation to copy and print.
export function makeResults(module, form, lists, fields, onRecord) {
  const { ShowStep } = module;
  const bar = byId('rating-bar');
  const bandWord = byId('band-word');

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
            byId(`result-${row}`).textContent = outcome.texts[row];
          }
          break;
        case ShowStep.RatingBar:
          bar.style.backgroundColor = outcome.colour;
          bar.dataset.band = outcome.band;
          bandWord.textContent = outcome.bandWords;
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
