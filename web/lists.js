// The page's fixed texts and its three lists: the fluids, the pipe types
// and the sizes of the chosen type, with the type's picture. Every text and
// item comes from the module.

const byId = (id) => document.getElementById(id);

// A caption without its access-key mark: "&Számítás" is "Számítás".
export function withoutAccessKey(text) {
  return text.replace('&', '');
}

// The window's texts, each in its place.
export function showTexts(texts) {
  document.title = texts.programName;
  byId('banner').alt = texts.bannerName;
  const places = {
    'inputs-title': texts.inputPanelTitle,
    'results-title': texts.resultsPanelTitle,
    'fluid-label': texts.fluidCaption,
    'pipe-type-label': texts.pipeTypeCaption,
    'pipe-size-label': texts.pipeSizeCaption,
    'length-label': texts.lengthCaption,
    'flow-label': texts.flowCaption,
    'temperature-label': texts.temperatureCaption,
    'distributor-line': texts.distributorLine,
    'distributor-address': texts.distributorAddress,
    note: texts.straightSectionsNote,
    calculate: withoutAccessKey(texts.calculateButton),
    copy: texts.copyResults,
    print: texts.printSheet,
  };
  for (const [id, text] of Object.entries(places)) {
    byId(id).textContent = text;
  }
}

// The three lists with the start-up choices. A new pipe type fills the size
// list with its sizes, chooses its default one and shows its picture; the
// results on display stay.
export function makeLists(catalogue) {
  const fluid = byId('fluid');
  const pipeType = byId('pipe-type');
  const size = byId('pipe-size');
  const picture = byId('pipe-picture');

  function showPicture(type) {
    picture.src = catalogue.pipeTypes[type].picture;
    picture.alt = catalogue.pipeTypes[type].name;
  }
  function pipeTypeChosen() {
    const type = catalogue.pipeTypes[pipeType.selectedIndex];
    size.length = 0;
    for (const text of type.sizes) {
      size.add(new Option(text));
    }
    size.selectedIndex = type.defaultSize;
    showPicture(pipeType.selectedIndex);
  }

  for (const name of catalogue.fluids) {
    fluid.add(new Option(name));
  }
  fluid.selectedIndex = catalogue.startupFluid;
  for (const type of catalogue.pipeTypes) {
    pipeType.add(new Option(type.name));
  }
  pipeType.selectedIndex = catalogue.startupPipeType;
  pipeType.addEventListener('change', pipeTypeChosen);
  pipeTypeChosen();

  return {
    fluid,
    pipeType,
    size,
    showPicture,
    // The size texts of the chosen pipe type.
    sizes: () => catalogue.pipeTypes[pipeType.selectedIndex].sizes,
  };
}
