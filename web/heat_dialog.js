// The flow from a heat output: the dialog's two fields are checked when
// left, as the page's are (their state is the module's); the flow, cp and
// density follow the texts; Átvesz puts the flow into the flow field, not
// as a change by hand, or says why it cannot.

import { messageOpen, showMessage } from './messages.js';

const byId = (id) => document.getElementById(id);

export function makeHeatDialog(module, form, lists, fields) {
  const dialog = byId('heat');
  const { Output, Difference } = module.HeatField;
  const inputs = new Map([
    [Output, byId('heat-output')],
    [Difference, byId('heat-difference')],
  ]);
  function showFlow() {
    const view = form.viewHeatFlow(
      lists.fluid.selectedIndex,
      fields.text(fields.Temperature),
      inputs.get(Output).value,
      inputs.get(Difference).value,
    );
    byId('heat-flow-value').textContent = view.flow;
    byId('heat-capacity-value').textContent = view.heatCapacity;
    byId('heat-density-value').textContent = view.density;
    byId('heat-fluid').textContent = view.fluid;
  }

  // The field's check: resolves to whether the text stood.
  async function check(field) {
    const refusal = form.checkHeatField(field, inputs.get(field).value);
    if (refusal === null) {
      return true;
    }
    await showMessage(refusal.message);
    inputs.get(field).value = refusal.restoredText;
    showFlow();
    return false;
  }

  for (const [field, input] of inputs) {
    input.addEventListener('input', () => {
      form.heatFieldEdited(field);
      showFlow();
    });
    input.addEventListener('blur', () => {
      setTimeout(() => {
        if (!messageOpen() && !form.heatFieldChecked(field) && dialog.open && document.hasFocus()) {
          check(field);
        }
      });
    });
  }

  byId('heat-flow').addEventListener('click', () => {
    form.heatDialogOpened();
    for (const [field, input] of inputs) {
      input.value = form.heatFieldText(field);
    }
    showFlow();
    dialog.showModal();
    inputs.get(Output).select();
  });
  byId('heat-take').addEventListener('click', async () => {
    if (messageOpen()) {
      return;
    }
    for (const field of form.heatFieldsToCheck()) {
      if (!(await check(field))) {
        return;
      }
    }
    const taken = form.takeHeatFlow(lists.fluid.selectedIndex, fields.text(fields.Temperature));
    if (taken.refusal !== null) {
      await showMessage(taken.refusal);
      return;
    }
    dialog.close();
    fields.setText(fields.Flow, taken.flowText);
  });
  byId('heat-cancel').addEventListener('click', () => dialog.close());
  byId('heat-flow').disabled = false;
}
