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
})();
