// The web page's face of the calculator: it turns the page's events into
// calls of the behaviour compiled to WebAssembly (sorvane_flow.js) and shows
// what comes back. Every text, rule, figure and colour comes from there.
'use strict';

(() => {
  // The fields as the behaviour names them.
  const FLOW = 0;
  const TEMPERATURE = 1;
  const LENGTH = 2;
  const FIELD_IDS = { [FLOW]: 'flow', [TEMPERATURE]: 'temperature', [LENGTH]: 'length' };

  const byId = (id) => document.getElementById(id);

  // The decimal separator of the reader's language, as the desktop takes the
  // locale's.
  function decimalSeparator() {
    const part = new Intl.NumberFormat(navigator.language)
      .formatToParts(1.5)
      .find((p) => p.type === 'decimal');
    return part ? part.value : '.';
  }

  // Now, in the reader's short date and time: the record's time.
  function now() {
    return new Intl.DateTimeFormat(navigator.language, { dateStyle: 'short', timeStyle: 'short' }).format(
      new Date(),
    );
  }

  // A caption without its access-key mark ("&Számítás"), and the key.
  function withoutAccessKey(text) {
    return text.replace('&', '');
  }

  function start(module) {
    const texts = module.texts();
    const catalogue = module.catalogue();
    const rows = module.resultRows();
    const legend = module.legend();
    const form = new module.FormBehaviour(decimalSeparator());

    const fluidList = byId('fluid');
    const typeList = byId('pipe-type');
    const sizeList = byId('pipe-size');
    const picture = byId('pipe-picture');
    const inputs = {};
    for (const field of [FLOW, TEMPERATURE, LENGTH]) {
      inputs[field] = byId(FIELD_IDS[field]);
    }
    const calculateButton = byId('calculate');
    const copyButton = byId('copy');
    const printButton = byId('print');
    const overviewButton = byId('size-overview');
    const preview = byId('size-preview');
    const dialog = byId('message');

    // The window's texts.
    document.title = texts.programName;
    byId('banner').alt = texts.bannerName;
    byId('inputs-title').textContent = texts.inputPanelTitle;
    byId('results-title').textContent = texts.resultsPanelTitle;
    byId('fluid-label').textContent = texts.fluidCaption;
    byId('pipe-type-label').textContent = texts.pipeTypeCaption;
    byId('pipe-size-label').textContent = texts.pipeSizeCaption;
    byId('length-label').textContent = texts.lengthCaption;
    byId('flow-label').textContent = texts.flowCaption;
    byId('temperature-label').textContent = texts.temperatureCaption;
    byId('distributor-line').textContent = texts.distributorLine;
    byId('distributor-address').textContent = texts.distributorAddress;
    byId('note').textContent = texts.straightSectionsNote;
    byId('size-column').textContent = texts.sizeColumn;
    byId('velocity-column').textContent = texts.velocityColumn;
    byId('gradient-column').textContent = texts.gradientColumn;
    calculateButton.textContent = withoutAccessKey(texts.calculateButton);
    copyButton.textContent = texts.copyResults;
    printButton.textContent = texts.printSheet;
    overviewButton.textContent = texts.sizeOverview;

    // The lists, with the start-up selections.
    for (const name of catalogue.fluids) {
      fluidList.add(new Option(name));
    }
    fluidList.selectedIndex = catalogue.startupFluid;
    for (const type of catalogue.pipeTypes) {
      typeList.add(new Option(type.name));
    }
    typeList.selectedIndex = catalogue.startupPipeType;

    function showPicture(type) {
      picture.src = catalogue.pipeTypes[type].picture;
      picture.alt = catalogue.pipeTypes[type].name;
    }

    // A new pipe type fills the size list with its sizes and selects its
    // default one; the results on display stay.
    function pipeTypeChosen() {
      const type = catalogue.pipeTypes[typeList.selectedIndex];
      sizeList.length = 0;
      for (const size of type.sizes) {
        sizeList.add(new Option(size));
      }
      sizeList.selectedIndex = type.defaultSize;
      showPicture(typeList.selectedIndex);
    }
    typeList.addEventListener('change', pipeTypeChosen);
    pipeTypeChosen();

    // The result rows, each value named after its caption; the gradient's
    // stands on the rating bar, the loss and head below the legend.
    const values = [];
    const bar = document.createElement('div');
    bar.id = 'rating-bar';
    bar.className = 'rating-bar';
    bar.style.backgroundColor = legend[1].colour;
    rows.forEach((row, i) => {
      const line = document.createElement('div');
      line.className = 'result';
      const caption = document.createElement('span');
      caption.className = 'caption';
      caption.id = `result-caption-${i}`;
      caption.textContent = row.caption;
      const value = document.createElement('output');
      value.className = 'value';
      value.id = `result-${i}`;
      value.setAttribute('aria-label', row.name);
      value.textContent = '0';
      line.append(caption, value);
      values.push(value);
      if (row.gradient) {
        line.classList.add('gradient');
        bar.append(line);
        byId('result-rows').append(bar);
      } else if (row.afterTooHighMessage) {
        line.classList.add('loss');
        byId('after-bar-rows').append(line);
      } else {
        byId('result-rows').append(line);
      }
    });
    for (const band of legend) {
      const swatch = document.createElement('span');
      swatch.className = 'swatch';
      swatch.style.backgroundColor = band.colour;
      swatch.textContent = band.words;
      byId('legend').append(swatch);
    }

    // Modal messages, one at a time: resolved when closed with OK (or Esc).
    let messageOpen = false;
    function showMessage(message) {
      byId('message-title').textContent = message.title;
      byId('message-text').textContent = message.text;
      byId('message-icon').textContent = message.icon === 'warning' ? '⚠' : 'i';
      dialog.dataset.icon = message.icon;
      messageOpen = true;
      return new Promise((resolve) => {
        dialog.addEventListener(
          'close',
          () => {
            messageOpen = false;
            resolve();
          },
          { once: true },
        );
        dialog.showModal();
        byId('message-ok').focus();
      });
    }
    byId('message-ok').addEventListener('click', () => dialog.close());

    // The typed fields: their start-up texts, what the user types waits for
    // its check, and the flow and temperature remember their value when
    // entered.
    let restoring = false;
    function setFieldText(field, text) {
      restoring = true;
      inputs[field].value = text;
      restoring = false;
    }
    for (const field of [FLOW, TEMPERATURE, LENGTH]) {
      setFieldText(field, form.startupText(field).replace(/[\r\n]+$/, ''));
      inputs[field].addEventListener('input', () => {
        if (!restoring) {
          form.fieldEdited(field);
        }
      });
      inputs[field].addEventListener('focus', () => {
        if (!messageOpen) {
          form.fieldEntered(field, inputs[field].value);
        }
      });
    }

    // A field's check: the text stands, or the message and then the
    // remembered value put back. Resolves to whether the text stood.
    async function checkField(field) {
      const refusal = form.checkField(field, inputs[field].value);
      if (refusal === null) {
        return true;
      }
      await showMessage(refusal.message);
      setFieldText(field, refusal.restoredText);
      return false;
    }
    async function checkPendingFields() {
      for (const field of form.fieldsToCheck()) {
        await checkField(field);
      }
    }

    // A press on Calculate that moved the focus out of a field: when the
    // field's check opens a message, the press's click is lost to it, so
    // Calculate runs once the field is set right.
    let pressedButton = null;
    calculateButton.addEventListener('pointerdown', () => {
      pressedButton = calculateButton;
    });
    window.addEventListener('pointerup', () => setTimeout(() => (pressedButton = null)), true);
    window.addEventListener('pointercancel', () => (pressedButton = null), true);

    // A field is checked once the focus has left it, not while the page
    // itself loses the focus (another window) or a message takes it.
    for (const field of [FLOW, TEMPERATURE, LENGTH]) {
      inputs[field].addEventListener('blur', () => {
        const pressed = pressedButton;
        setTimeout(async () => {
          if (messageOpen || form.fieldChecked(field) || !document.hasFocus()) {
            return;
          }
          const stood = await checkField(field);
          if (!stood && pressed === calculateButton) {
            calculate();
          }
        });
      });
    }

    function showRows(outcome, afterTooHighMessage) {
      rows.forEach((row, i) => {
        if (row.afterTooHighMessage === afterTooHighMessage) {
          values[i].textContent = outcome.texts[i];
        }
      });
    }

    async function calculate() {
      if (messageOpen) {
        return;
      }
      await checkPendingFields();
      const outcome = form.calculate(
        fluidList.selectedIndex,
        typeList.selectedIndex,
        sizeList.selectedIndex,
        inputs[TEMPERATURE].value,
        inputs[FLOW].value,
        inputs[LENGTH].value,
        now(),
      );
      if (outcome.stopped !== null) {
        await showMessage(outcome.stopped);
        return;
      }
      showPicture(outcome.pipeType);
      if (!outcome.calculated) {
        return;
      }
      showRows(outcome, false);
      if (outcome.tooHigh !== null) {
        await showMessage(outcome.tooHigh);
      }
      bar.style.backgroundColor = outcome.colour;
      bar.dataset.band = outcome.band;
      showRows(outcome, true);
      copyButton.disabled = false;
      printButton.disabled = false;
      renderSheet();
      if (outcome.lossTooLarge !== null) {
        await showMessage(outcome.lossTooLarge);
      }
    }
    calculateButton.addEventListener('click', () => calculate());

    // Each size's velocity and gradient for the inputs on the page, on its
    // band's colour; a row chooses its size.
    function fillPreview() {
      const body = byId('size-preview-rows');
      body.textContent = '';
      const sizes = catalogue.pipeTypes[typeList.selectedIndex].sizes;
      const figures = form.previewSizes(
        fluidList.selectedIndex,
        typeList.selectedIndex,
        inputs[FLOW].value,
        inputs[TEMPERATURE].value,
      );
      figures.forEach((figure, i) => {
        const line = document.createElement('tr');
        line.style.backgroundColor = figure.colour;
        line.dataset.band = figure.band;
        if (i === sizeList.selectedIndex) {
          line.classList.add('current');
          line.setAttribute('aria-current', 'true');
        }
        const size = document.createElement('th');
        size.scope = 'row';
        const choose = document.createElement('button');
        choose.type = 'button';
        choose.textContent = sizes[i];
        choose.setAttribute('aria-describedby', `preview-${i}`);
        choose.addEventListener('click', () => {
          sizeList.selectedIndex = i;
          closePreview();
          sizeList.focus();
        });
        size.append(choose);
        const description = document.createElement('span');
        description.id = `preview-${i}`;
        description.hidden = true;  // read by screen readers as the button's description
        description.textContent = figure.description;
        size.append(description);
        const velocity = document.createElement('td');
        velocity.textContent = figure.velocity;
        const gradient = document.createElement('td');
        gradient.textContent = figure.gradient;
        line.append(size, velocity, gradient);
        body.append(line);
      });
    }
    function closePreview() {
      preview.hidden = true;
      overviewButton.setAttribute('aria-expanded', 'false');
    }
    overviewButton.addEventListener('click', () => {
      if (!preview.hidden) {
        closePreview();
        return;
      }
      fillPreview();
      preview.hidden = false;
      overviewButton.setAttribute('aria-expanded', 'true');
    });
    preview.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        closePreview();
        overviewButton.focus();
      }
    });
    for (const control of [fluidList, typeList, sizeList, inputs[FLOW], inputs[TEMPERATURE]]) {
      control.addEventListener(control.tagName === 'SELECT' ? 'change' : 'input', () => {
        if (!preview.hidden) {
          fillPreview();
        }
      });
    }

    // Copying the last calculation, as text and as an HTML table: Ctrl+C
    // where no text is selected, and its button.
    document.addEventListener('copy', (event) => {
      const record = form.lastCalculation();
      const focused = document.activeElement;
      const fieldSelection =
        focused instanceof HTMLInputElement && focused.selectionStart !== focused.selectionEnd;
      if (record === null || fieldSelection || String(window.getSelection()) !== '') {
        return;
      }
      event.clipboardData.setData('text/plain', record.text);
      event.clipboardData.setData('text/html', record.html);
      event.preventDefault();
    });
    copyButton.addEventListener('click', async () => {
      const record = form.lastCalculation();
      if (record === null) {
        return;
      }
      if (navigator.clipboard && window.ClipboardItem) {
        await navigator.clipboard.write([
          new ClipboardItem({
            'text/plain': new Blob([record.text], { type: 'text/plain' }),
            'text/html': new Blob([record.html], { type: 'text/html' }),
          }),
        ]);
      } else {
        document.execCommand('copy');
      }
    });

    // The printed calculation sheet: the last calculation's record, laid out
    // by the print style sheet.
    function renderSheet() {
      const record = form.lastCalculation();
      const sheet = byId('sheet');
      sheet.textContent = '';
      if (record === null) {
        return;
      }
      document.body.classList.add('has-record');
      const element = (tag, className, text) => {
        const e = document.createElement(tag);
        if (className) {
          e.className = className;
        }
        if (text !== undefined) {
          e.textContent = text;
        }
        return e;
      };
      const head = element('header', 'sheet-head');
      head.append(
        element('h1', '', `${texts.programName}  ${texts.version}`),
        element('p', 'sheet-time', texts.sheetTimeCaption + record.calculatedAt),
      );
      sheet.append(head, element('p', 'sheet-subtitle', texts.sheetSubtitle));
      const table = (title, lines, numbers) => {
        sheet.append(element('h2', '', title));
        const t = element('table', numbers ? 'sheet-numbers' : 'sheet-inputs');
        for (const line of lines) {
          const tr = element('tr');
          tr.append(element('th', '', line.caption));
          if (numbers) {
            tr.append(element('td', 'figure', line.value), element('td', 'unit', line.unit));
          } else {
            tr.append(element('td', '', line.unit ? `${line.value} ${line.unit}` : line.value));
          }
          t.append(tr);
        }
        sheet.append(t);
      };
      table(texts.inputPanelTitle, record.inputs, false);
      table(texts.resultsPanelTitle, record.results, true);
      const gradientRow = rows.find((row) => row.gradient);
      const sheetBar = element('p', 'sheet-bar', `${gradientRow.caption} ${record.gradient}`);
      sheetBar.style.backgroundColor = record.colour;
      sheet.append(sheetBar);
      const sheetLegend = element('p', 'sheet-legend');
      for (const band of legend) {
        const swatch = element('span', band.band === record.band ? 'chosen' : '', band.words);
        swatch.style.backgroundColor = band.colour;
        sheetLegend.append(swatch);
      }
      sheet.append(sheetLegend, element('p', 'sheet-note', texts.straightSectionsNote));
    }
    printButton.addEventListener('click', () => {
      if (form.lastCalculation() !== null) {
        window.print();
      }
    });

    // The flow from a heat output: the dialog's two fields are checked when
    // left, as the page's are; the flow, cp and density follow the texts;
    // Átvesz puts the flow into the flow field, not as a change by hand.
    const HEAT_OUTPUT = 0;
    const HEAT_DIFFERENCE = 1;
    const heatDialog = byId('heat');
    const heatInputs = { [HEAT_OUTPUT]: byId('heat-output'), [HEAT_DIFFERENCE]: byId('heat-difference') };
    const heatChecked = { [HEAT_OUTPUT]: true, [HEAT_DIFFERENCE]: true };
    byId('heat-flow').textContent = texts.heatFlowButton;
    byId('heat-title').textContent = texts.heatFlowTitle;
    byId('heat-output-label').textContent = texts.heatOutputCaption;
    byId('heat-difference-label').textContent = texts.temperatureDifferenceCaption;
    byId('heat-flow-caption').textContent = texts.flowCaption;
    byId('heat-capacity-caption').textContent = texts.heatCapacityCaption;
    byId('heat-density-caption').textContent = texts.densityCaption;
    byId('heat-source').textContent = texts.heatSourceNote;
    byId('heat-take').textContent = texts.takeFlow;
    byId('heat-cancel').textContent = texts.cancel;
    function showHeatFlow() {
      const view = form.viewHeatFlow(
        fluidList.selectedIndex,
        inputs[TEMPERATURE].value,
        heatInputs[HEAT_OUTPUT].value,
        heatInputs[HEAT_DIFFERENCE].value,
      );
      byId('heat-flow-value').textContent = view.flow;
      byId('heat-capacity-value').textContent = view.heatCapacity;
      byId('heat-density-value').textContent = view.density;
      byId('heat-fluid').textContent = view.fluid;
    }
    async function checkHeatField(field) {
      heatChecked[field] = true;
      const refusal = form.checkHeatField(field, heatInputs[field].value);
      if (refusal === null) {
        return true;
      }
      await showMessage(refusal.message);
      heatInputs[field].value = refusal.restoredText;
      showHeatFlow();
      return false;
    }
    for (const field of [HEAT_OUTPUT, HEAT_DIFFERENCE]) {
      heatInputs[field].addEventListener('input', () => {
        heatChecked[field] = false;
        showHeatFlow();
      });
      heatInputs[field].addEventListener('blur', () => {
        setTimeout(() => {
          if (!messageOpen && !heatChecked[field] && heatDialog.open && document.hasFocus()) {
            checkHeatField(field);
          }
        });
      });
    }
    byId('heat-flow').addEventListener('click', () => {
      for (const field of [HEAT_OUTPUT, HEAT_DIFFERENCE]) {
        heatInputs[field].value = form.heatFieldText(field);
        heatChecked[field] = true;
      }
      showHeatFlow();
      heatDialog.showModal();
      heatInputs[HEAT_OUTPUT].select();
    });
    byId('heat-take').addEventListener('click', async () => {
      if (messageOpen) {
        return;
      }
      for (const field of [HEAT_OUTPUT, HEAT_DIFFERENCE]) {
        if (!heatChecked[field] && !(await checkHeatField(field))) {
          return;
        }
      }
      const taken = form.takeHeatFlow(fluidList.selectedIndex, inputs[TEMPERATURE].value);
      if (taken.refusal !== null) {
        await showMessage(taken.refusal);
        return;
      }
      heatDialog.close();
      setFieldText(FLOW, taken.flowText);
    });
    byId('heat-cancel').addEventListener('click', () => heatDialog.close());

    calculateButton.disabled = false;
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
})();
