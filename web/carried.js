// What the page's language switch carried over from the other page (see
// boot.js): the lists' choices, the fields' texts, and the visit whose
// circuit work the storage keeps. Taken once.

let carried;

export function takeCarried() {
  if (carried === undefined) {
    carried = null;
    try {
      const text = window.sessionStorage.getItem('sorvane-flow-carry');
      window.sessionStorage.removeItem('sorvane-flow-carry');
      carried = text ? JSON.parse(text) : null;
    } catch {
      carried = null;
    }
  }
  return carried;
}

// A number's text with the other page's separator written as this one's;
// any other text as it was typed.
function withSeparator(text, from, to) {
  if (!from || from === to || typeof text !== 'string') {
    return text;
  }
  const escaped = from.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const number = new RegExp(`^\\s*[-+]?\\d*(${escaped}\\d*)?([eE][-+]?\\d+)?\\s*$`);
  return number.test(text) ? text.split(from).join(to) : text;
}

// Puts the carried choices and texts into the page as it stands before its
// module has loaded: each field counts as typed (watchEarlyTyping), and
// waits for its check.
export function restoreCarried(separator) {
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
    const value = withSeparator(text, what.separator, separator);
    if (field && typeof value === 'string' && field.value !== value) {
      field.value = value;
      field.dispatchEvent(new Event('input'));
    }
  }
}
