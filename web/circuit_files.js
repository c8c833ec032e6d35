// Where the page keeps a circuit: its .kor file, opened through the file
// input or dropped on the page, saved as a download named after the
// circuit (or back to the file it came from, where the browser lets a page
// write it); the browser's storage as the net under it, offered back on the
// next visit.

import { makeCircuitRecord } from './circuit_record.js';
import { showMessage } from './messages.js';
import { element } from './record.js';

const byId = (id) => document.getElementById(id);
const KEY = 'sorvane-flow-circuit';

// The browser's storage, where it lets the page use it (a private window
// may not): null where it does not.
function storage() {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

export function makeCircuitFiles(module, page, history, draw) {
  const texts = module.texts();
  const empty = page.save();
  let fileName = '';
  let handle = null;
  let stored = null;
  try {
    const kept = storage()?.getItem(KEY);
    stored = kept ? JSON.parse(kept) : null;
  } catch {
    stored = null;
  }

  function say(text) {
    byId('circuit-status').textContent = text;
    setTimeout(() => (byId('circuit-status').textContent = ''), 4000);
  }

  // Keeps the circuit (its file's text) in the browser's storage, nothing
  // where it refuses, once the last visit's is answered for.
  function keep(text = page.save()) {
    if (stored !== null) {
      return;
    }
    try {
      if (text === empty) {
        storage()?.removeItem(KEY);
      } else {
        storage()?.setItem(KEY, JSON.stringify({ text, fileName }));
      }
    } catch {
      // storage refused or full: the circuit stays on the page
    }
  }

  // A file's text: opened, or the reader's message and nothing changed.
  async function open(text, name, fileHandle = null) {
    const before = page.save();
    const refusal = page.open(text, name);
    if (refusal !== null) {
      await showMessage(refusal);
      return;
    }
    history.push(before);
    fileName = name;
    handle = fileHandle;
    keep();
    window.location.hash = '#kor';
    draw();
  }
  async function openFile(file, fileHandle = null) {
    await open(await file.text(), file.name, fileHandle);
  }

  const input = byId('circuit-file');
  input.addEventListener('change', () => {
    if (input.files.length > 0) {
      openFile(input.files[0]).finally(() => (input.value = ''));
    }
  });
  document.addEventListener('dragover', (event) => {
    if (event.dataTransfer.types.includes('Files')) {
      event.preventDefault();
    }
  });
  document.addEventListener('drop', async (event) => {
    const item = [...event.dataTransfer.items].find((i) => i.kind === 'file');
    if (!item) {
      return;
    }
    event.preventDefault();
    const fileHandle = item.getAsFileSystemHandle ? await item.getAsFileSystemHandle() : null;
    await openFile(item.getAsFile(), fileHandle);
  });

  byId('save-circuit').addEventListener('click', async () => {
    const text = page.save();
    if (handle && handle.createWritable) {
      try {
        const writable = await handle.createWritable();
        await writable.write(text);
        await writable.close();
        say(texts.saved);
        return;
      } catch {
        handle = null; // not allowed: a download instead
      }
    }
    const name = page.view().name || fileName.replace(/\.kor$/i, '') || texts.untitledCircuit;
    const link = element('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
    link.download = `${name}.kor`;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    say(texts.saved);
  });

  byId('new-circuit').addEventListener('click', () => {
    history.push(page.save());
    page.newCircuit();
    fileName = '';
    handle = null;
    keep();
    draw();
  });

  makeCircuitRecord(module, page, say);

  return {
    keep,
    // Offers back the circuit the last visit left in the storage.
    offerStored() {
      const notice = byId('stored-circuit');
      if (stored === null || typeof stored.text !== 'string' || stored.text === empty) {
        stored = null;
        return;
      }
      notice.hidden = false;
      byId('restore-circuit').onclick = () => {
        const kept = stored;
        stored = null;
        notice.hidden = true;
        open(kept.text, kept.fileName || '');
      };
      byId('discard-circuit').onclick = () => {
        stored = null;
        notice.hidden = true;
        try {
          storage()?.removeItem(KEY);
        } catch {
          // nothing kept to remove
        }
      };
    },
  };
}
