// The three typed fields: their start-up texts, and their checks as the
// window runs them. A text the user changes waits for its check, which runs
// when the focus leaves the field or before Calculate reads it; a refused
// text gets its message and gives way to the remembered value. The flow and
// the temperature remember their value when entered.

import { messageOpen, showMessage } from './messages.js';

const ids = ['flow', 'temperature', 'length'];
const typedEarly = new Set();

// Notes the fields typed into before the module has loaded: what they hold
// then is kept, and waits for its check.
export function watchEarlyTyping() {
  const note = (event) => typedEarly.add(event.target.id);
  for (const id of ids) {
    document.getElementById(id).addEventListener('input', note);
  }
  return () => {
    for (const id of ids) {
      document.getElementById(id).removeEventListener('input', note);
    }
  };
}

export function makeFields(module, form) {
  const { Flow, Temperature, Length } = module.InputField;
  const inputs = new Map([
    [Flow, document.getElementById('flow')],
    [Temperature, document.getElementById('temperature')],
    [Length, document.getElementById('length')],
  ]);
  const text = (field) => inputs.get(field).value;
  const changeListeners = [];
  const changed = (field) => changeListeners.forEach((listener) => listener(field));

  // A text put in by the page, not typed: it waits for no check.
  let restoring = false;
  function setText(field, value) {
    restoring = true;
    inputs.get(field).value = value;
    restoring = false;
    changed(field);
  }

  // The field's check: resolves to whether the text stood.
  async function check(field) {
    const refusal = form.checkField(field, text(field));
    if (refusal === null) {
      return true;
    }
    await showMessage(refusal.message);
    setText(field, refusal.restoredText);
    return false;
  }
  async function checkPending() {
    for (const field of form.fieldsToCheck()) {
      await check(field);
    }
  }

  for (const [field, input] of inputs) {
    if (typedEarly.has(input.id)) {
      form.fieldEdited(field);
    } else {
      setText(field, form.startupValue(field));
    }
    input.addEventListener('input', () => {
      if (!restoring) {
        form.fieldEdited(field);
      }
      changed(field);
    });
    input.addEventListener('focus', () => {
      if (!messageOpen()) {
        form.fieldEntered(field, input.value);
      }
    });
  }

  // A field is checked once the focus has left it, not while the page
  // itself loses the focus (another window) or a message takes it. When the
  // focus left for a button still held down, the check's message takes the
  // press's click: the button's command then runs once the field is set
  // right (onRefusedPress).
  let pressed = null;
  let onRefusedPress = () => {};
  function checkWhenLeft(field) {
    const heldButton = pressed;
    setTimeout(async () => {
      if (messageOpen() || form.fieldChecked(field) || !document.hasFocus()) {
        return;
      }
      if (!(await check(field)) && heldButton !== null) {
        onRefusedPress(heldButton);
      }
    });
  }
  for (const [field, input] of inputs) {
    input.addEventListener('blur', () => checkWhenLeft(field));
  }
  window.addEventListener('pointerup', () => setTimeout(() => (pressed = null)), true);
  window.addEventListener('pointercancel', () => (pressed = null), true);

  return {
    Flow,
    Temperature,
    Length,
    text,
    setText,
    checkPending,
    input: (field) => inputs.get(field),
    // Calls the listener with the field whenever its text changes, typed or
    // put in.
    onChange: (listener) => changeListeners.push(listener),
    // The button whose press a refused field's message may take.
    watchPress(button, command) {
      button.addEventListener('pointerdown', () => {
        pressed = button;
      });
      onRefusedPress = (held) => {
        if (held === button) {
          command();
        }
      };
    },
  };
}
