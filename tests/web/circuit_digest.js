// Prints the number of cases and a digest of every text the circuit view
// shows and of the file it saves, through the page's own module
// (sorvane_flow.js and its WebAssembly), over the circuits and grid that
// tests/support/circuit_digest walks on the desktop's behaviour. Equal
// digests: the same digits and files on both.
//   node --no-experimental-fetch circuit_digest.js PAGE_DIR GRID_FILE CIRCUIT_FILE...
'use strict';

const fs = require('fs');
const path = require('path');
const { TextDigest, readTextGrid } = require('./text_digest.js');

const [pageDir, gridFile, ...circuitFiles] = process.argv.slice(2);
const SorvaneFlow = require(path.resolve(pageDir, 'sorvane_flow.js'));

const grid = readTextGrid(gridFile);
const digest = new TextDigest();
const add = (text) => digest.add(text);
// A refused change's message, or that it was taken.
const addRefusal = (refusal) => add(refusal === null ? 'ok' : refusal.message.text);

// Everything the view shows of a circuit, and its file.
function addCircuit(page) {
  add(page.copyText());
  const view = page.view();
  Array.from({ length: view.count }).forEach((_, i) => {
    for (const row of page.fittings(i)) {
      add(`${row.caption}|${row.count}|${row.k}`);
    }
    for (const list of [0, 1, 2]) { // own ζ entries, valves, components
      for (const row of page.entries(i, list)) {
        add(`${row.name}|${row.value}`);
      }
    }
  });
  add(view.totalLoss);
  add(view.pumpHead);
  // The tree's: the index circuit, every warning, and the presetting list
  // (each terminal's position, required drop and flow as set).
  add(view.indexCircuit);
  for (const warning of view.warnings) {
    add(warning.text);
  }
  add(page.presettingList('').text);
  add(page.save());
}

SorvaneFlow().then((module) => {
  const catalogue = module.catalogue();
  const dataSets = module.fittingDataSets();
  const columns = module.circuitColumns();
  // The columns by position, as setCell takes them.
  const temperatureColumn = 4;
  const flowColumn = 5;
  if (!columns[temperatureColumn].caption.includes('°C') || !columns[flowColumn].caption.includes('Térfogatáram')) {
    throw new Error('the circuit columns have moved');
  }
  let cases = 0;
  for (const file of circuitFiles) {
    const text = fs.readFileSync(file, 'utf8');
    catalogue.fluids.forEach((_, fluid) => {
      dataSets.forEach((_, data) => {
        for (const temperature of grid.temperature) {
          for (const margin of grid.margin) {
            const page = new module.CircuitPage(',');
            const refused = page.open(text, 'circuit.kor');
            if (refused !== null) {
              throw new Error(`${file}: ${refused.text}`);
            }
            addRefusal(page.setFluid(fluid));
            page.setFittingData(data);
            const sections = page.view().count;
            for (let i = 0; i < sections; i++) {
              addRefusal(page.setCell(i, temperatureColumn, temperature));
            }
            addRefusal(page.setMargin(margin));
            addCircuit(page);
            page.delete();
            cases += 1;
          }
        }
      });
    });
  }
  catalogue.fluids.forEach((_, fluid) => {
    const page = new module.CircuitPage(',');
    addRefusal(page.setFluid(fluid));
    let at = 0;
    catalogue.pipeTypes.forEach((type, typeIndex) => {
      type.sizes.forEach((_, size) => {
        page.addSection(at - 1); // after the one before: at `at`
        addRefusal(page.choosePipeType(at, typeIndex));
        addRefusal(page.chooseSize(at, size));
        addRefusal(page.setCell(at, flowColumn, grid.flow[at % grid.flow.length]));
        page.fittings(at).forEach((_, kind) => addRefusal(page.setFittingCount(at, kind, '2')));
        at += 1;
      });
    });
    dataSets.forEach((_, data) => {
      page.setFittingData(data);
      addCircuit(page);
      cases += 1;
    });
    page.delete();
  });
  console.log(`cases ${cases} digest ${digest}`);
});
