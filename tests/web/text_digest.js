// What the page's digest scripts share with tests/support/text_digest.h:
// the digest of a sequence of texts (FNV-1a, 64 bits, over each text's UTF-8
// bytes and a line feed after it), and the grid of texts they walk.
'use strict';

const fs = require('fs');

class TextDigest {
  constructor() {
    this.value = 14695981039346656037n;
  }

  add(text) {
    const mask = (1n << 64n) - 1n;
    for (const byte of Buffer.from(`${text}\n`, 'utf8')) {
      this.value = ((this.value ^ BigInt(byte)) * 1099511628211n) & mask;
    }
  }

  toString() {
    return this.value.toString(16).padStart(16, '0');
  }
}

// A grid file's lines "name text text …" by name; "#" starts a comment line.
function readTextGrid(file) {
  const grid = {};
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    if (line === '' || line.startsWith('#')) {
      continue;
    }
    const [name, ...texts] = line.trim().split(/\s+/);
    grid[name] = texts;
  }
  return grid;
}

module.exports = { TextDigest, readTextGrid };
