// The web page's face of the calculator: it turns the page's events into
// calls of the behaviour compiled to WebAssembly (sorvane_flow.js, loaded
// before this) and shows what comes back. Every text, rule, figure and
// colour comes from there; each part of the page has a module of its own.
// The page stands laid out before the module has loaded; what is typed
// meanwhile is kept, and where the module cannot load the page says so.

import { restoreCarried, takeCarried } from './carried.js';
import { makeCircuitView } from './circuit_view.js';
import { makeFields, watchEarlyTyping } from './fields.js';
import { makeHeatDialog } from './heat_dialog.js';
import { makeLists } from './lists.js';
import { decimalSeparator } from './locale.js';
import { makeRecord } from './record.js';
import { makeResults } from './results.js';
import { openSeriesDialog, keptSeries, SERIES_CHANGED } from './series_dialog.js';
import { makeSizeOverview } from './size_overview.js';

// The page's language is the one it was written in.
const language = document.documentElement.lang;
const separator = decimalSeparator();
document.body.dataset.separator = separator;
const stopWatching = watchEarlyTyping();

function start(module) {
  module.setLanguage(language);
  restoreCarried(separator, (text, from, to) => module.withSeparator(text, from, to));
  stopWatching();
  const texts = module.texts();
  const form = new module.FormBehaviour(separator, separator);
  module.setFormSeries(form, keptSeries());
  const lists = makeLists({ ...module.catalogue(), pipeTypes: module.formPipeTypes(form) });
  // The size carried from the other page, once the pipe type's sizes are in.
  const size = takeCarried()?.lists?.['pipe-size'];
  if (Number.isInteger(size) && size >= 0 && size < lists.size.length) {
    lists.size.selectedIndex = size;
  }
  const fields = makeFields(module, form);
  const recordChanged = makeRecord(texts, form);
  const results = makeResults(module, form, lists, fields, recordChanged);
  makeSizeOverview(form, lists, fields);
  makeHeatDialog(module, form, lists, fields);
  makeCircuitView(module, form, lists, fields, separator);
  // The user's pipe series, offered after the three types.
  document.addEventListener(SERIES_CHANGED, (event) => {
    module.setFormSeries(form, event.detail);
    lists.setPipeTypes(module.formPipeTypes(form));
  });
  const seriesButton = document.getElementById('pipe-series');
  seriesButton.addEventListener('click', async () => {
    await openSeriesDialog(module, texts, separator);
    seriesButton.focus();
  });
  seriesButton.disabled = false;
  results.enable();
  document.body.dataset.ready = 'true';
}

// The module could not be loaded (the network, or a file missing or
// broken): the page says so, with a button that loads it again (boot.js).
function failed() {
  window.sorvaneFlowFailed();
}

// Keeps the page for offline use once it has loaded. When a new version has
// taken over from the one this page came from, the page says so, with a
// button that loads it.
if ('serviceWorker' in navigator) {
  let controlled = navigator.serviceWorker.controller !== null;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (controlled) {
      document.getElementById('new-version').hidden = false;
    }
    controlled = true;
  });
  // Each visit asks for a new version (a browser asks by itself only now
  // and then).
  window.addEventListener('load', () => {
    navigator.serviceWorker
      .register('service-worker.js')
      .then((registration) => registration.update())
      .catch(() => {});
  });
}

// eslint-disable-next-line no-undef
if (typeof SorvaneFlow === 'function') {
  // eslint-disable-next-line no-undef
  SorvaneFlow().then(start, failed);
} else {
  failed();
}
