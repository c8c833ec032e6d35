// The web page's face of the calculator: it turns the page's events into
// calls of the behaviour compiled to WebAssembly (sorvane_flow.js, loaded
// before this) and shows what comes back. Every text, rule, figure and
// colour comes from there; each part of the page has a module of its own.

import { makeFields } from './fields.js';
import { makeHeatDialog } from './heat_dialog.js';
import { makeLists, showTexts } from './lists.js';
import { decimalSeparator } from './locale.js';
import { makeRecord } from './record.js';
import { makeResults } from './results.js';
import { makeSizeOverview } from './size_overview.js';

function start(module) {
  const texts = module.texts();
  const form = new module.FormBehaviour(decimalSeparator());
  showTexts(texts);
  const lists = makeLists(module.catalogue());
  const fields = makeFields(module, form);
  const recordChanged = makeRecord(form);
  const results = makeResults(module, form, lists, fields, recordChanged);
  makeSizeOverview(texts, form, lists, fields);
  makeHeatDialog(module, texts, form, lists, fields);
  results.enable();
  document.body.dataset.ready = 'true';
}

// Keeps the page for offline use once it has loaded.
if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
  });
}

// eslint-disable-next-line no-undef
SorvaneFlow().then(start);
