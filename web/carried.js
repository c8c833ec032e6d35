// What the page's language switch carried over from the other page (see
// boot.js): the lists' choices, the fields' texts, and the visit whose
// circuit work the storage keeps. Taken once.

let carried;

export function takeCarried() {
  if (carried === undefined) {
    carried = null;
    let text = null;
    try {
      text = window.sessionStorage.getItem('sorvane-flow-carry');
      window.sessionStorage.removeItem('sorvane-flow-carry');
    } catch {
      // no storage: the tab's name may carry it (boot.js)
    }
    const PREFIX = 'sorvane-flow-carry:';
    if (window.name.startsWith(PREFIX)) {
      text = text || window.name.slice(PREFIX.length);
      window.name = '';
    }
    try {
      carried = text ? JSON.parse(text) : null;
    } catch {
      carried = null;
    }
  }
  return carried;
}

// Puts the carried choices and texts into the page before its parts are
// made: each field counts as typed (watchEarlyTyping), and waits for its
// check. A number's text is written with this page's separator
// (withSeparator: the module's rule, which keeps any other text as typed).
export function restoreCarried(separator, withSeparator) {
  const what = takeCarried();
  if (!what) {
    return;
  }
  for (const [id, index] of Object.entries(what.lists || {})) {
    const list = document.getElementById(id);
    if (list && id !== 'pipe-size' && Number.isInteger(index) && index >= 0 && index < list.length) {
      list.selectedIndex = index;
    }
  }
  for (const [id, text] of Object.entries(what.fields || {})) {
    const field = document.getElementById(id);
    const value = typeof text === 'string' ? withSeparator(text, what.separator || separator, separator) : null;
    if (field && typeof value === 'string' && field.value !== value) {
      field.value = value;
      field.dispatchEvent(new Event('input'));
    }
  }
}
