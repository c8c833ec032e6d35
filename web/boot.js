// The first of the page's scripts, a plain one: it is there when a module is
// not. Where a part of the page cannot load (its calculator, or one of its
// modules: the network, or a file missing on the server), the page says so
// with a button that loads it again, past the browser's cache, so that a
// file that arrived broken is fetched anew.
'use strict';

(function boot() {
  function show(id) {
    const notice = document.getElementById(id);
    if (notice) {
      notice.hidden = false;
    }
    document.body.dataset.ready = 'failed';
  }
  // A module whose file (or a file it imports) did not load: its script
  // element reports the error, seen here before it would reach nothing.
  window.addEventListener(
    'error',
    (event) => {
      const script = event.target;
      if (script instanceof HTMLScriptElement && script.type === 'module') {
        show('part-failed');
      }
    },
    true,
  );
  async function reloadFresh() {
    try {
      await Promise.all(
        ['sorvane_flow.js', 'sorvane_flow.wasm'].map((file) => fetch(file, { cache: 'reload' }).catch(() => null)),
      );
    } finally {
      window.location.reload();
    }
  }
  document.addEventListener('click', (event) => {
    if (event.target instanceof Element && event.target.closest('.notice .reload')) {
      reloadFresh();
    }
  });
  window.sorvaneFlowFailed = () => show('core-failed');

  // The page in the reader's language: the one chosen with the page's
  // switch, kept in the browser's storage; else, on the site's own page,
  // the browser's (English where it asks for English, Hungarian otherwise).
  const LANGUAGE_KEY = 'sorvane-flow-language';
  let chosen = null;
  try {
    chosen = window.localStorage.getItem(LANGUAGE_KEY);
  } catch {
    // no storage: the browser's language, or the page asked for
  }
  const here = document.documentElement.lang;
  // (Not when the English page's switch led here: where the storage keeps
  // nothing, that is the only word of the reader's choice.)
  const fromSwitch = document.referrer.split(/[?#]/)[0].endsWith('/en.html');
  if (!chosen && !fromSwitch && here === 'hu' && (navigator.language || '').toLowerCase().startsWith('en')) {
    chosen = 'en';
  }
  const pageOf = (link) => new URL(link.getAttribute('href'), window.location.href).href.split('#')[0];
  const other = document.querySelector('.language-switch');
  if (chosen && chosen !== here && other && other.dataset.language === chosen) {
    window.location.replace(pageOf(other) + window.location.hash);
    return;
  }
  // The switch keeps the choice, and carries what the page holds to the
  // other page: the lists' choices and the fields' texts (the circuit's
  // work is in the storage, under this visit's name).
  document.addEventListener('click', (event) => {
    const link = event.target instanceof Element ? event.target.closest('.language-switch') : null;
    if (!link) {
      return;
    }
    event.preventDefault();
    // Circuit work the storage could not keep would be lost on the other
    // page: the switch waits, and the circuit view shows why (save it to a
    // file first).
    if (document.body.dataset.circuitUnkept === 'true') {
      window.location.hash = '#kor';
      document.getElementById('circuit-storage').scrollIntoView();
      return;
    }
    const carried = {
      separator: document.body.dataset.separator || '',
      session: document.body.dataset.circuitSession || '',
      fields: {},
      lists: {},
    };
    for (const id of ['flow', 'temperature', 'length']) {
      carried.fields[id] = document.getElementById(id).value;
    }
    for (const id of ['fluid', 'pipe-type', 'pipe-size']) {
      carried.lists[id] = document.getElementById(id).selectedIndex;
    }
    try {
      window.localStorage.setItem(LANGUAGE_KEY, link.dataset.language);
    } catch {
      // not kept: the other page is the reader's choice for this visit
    }
    // The tab's name carries what the storage will not (it outlives a
    // navigation in the same tab; the other page clears it).
    const text = JSON.stringify(carried);
    try {
      window.sessionStorage.setItem('sorvane-flow-carry', text);
    } catch {
      window.name = 'sorvane-flow-carry:' + text;
    }
    window.location.assign(pageOf(link) + window.location.hash);
  });
})();
