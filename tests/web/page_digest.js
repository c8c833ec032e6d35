// Prints the number of cases and a digest of every text Calculate shows on
// the web page, through the page's own module (sorvane_flow.js and its
// WebAssembly), over the grid that tests/support/form_digest walks on the
// desktop's behaviour. Equal digests: the same digits on both.
//   node --no-experimental-fetch page_digest.js PAGE_DIR GRID_FILE
'use strict';

const path = require('path');
const { TextDigest, readTextGrid } = require('./text_digest.js');

const [pageDir, gridFile] = process.argv.slice(2);
const SorvaneFlow = require(path.resolve(pageDir, 'sorvane_flow.js'));

const grid = readTextGrid(gridFile);
const digest = new TextDigest();
const add = (text) => digest.add(text);

SorvaneFlow().then((module) => {
  const catalogue = module.catalogue();
  let cases = 0;
  catalogue.fluids.forEach((_, fluid) => {
    catalogue.pipeTypes.forEach((type, typeIndex) => {
      type.sizes.forEach((_, size) => {
        for (const flow of grid.flow) {
          for (const temperature of grid.temperature) {
            for (const length of grid.length) {
              const form = new module.FormBehaviour(',');
              const out = form.calculate(fluid, typeIndex, size, temperature, flow, length, '');
              form.delete();
              for (const text of out.texts) {
                add(text);
              }
              add(`${out.band}${out.tooHigh !== null ? ' too high' : ''}`);
              cases += 1;
            }
          }
        }
      });
    });
  });
  console.log(`cases ${cases} digest ${digest}`);
});
