// The page's three lists: the fluids, the pipe types and the sizes of the
// chosen type, with the type's picture. The page comes with them filled for
// the start-up choices; a new pipe type fills the size list with its sizes
// from the module, chooses its default one and shows its picture, and the
// results on display stay.

const byId = (id) => document.getElementById(id);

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

  pipeType.addEventListener('change', pipeTypeChosen);
  // A pipe type chosen while the module was loading.
  if (pipeType.selectedIndex !== catalogue.startupPipeType) {
    pipeTypeChosen();
  }

  return {
    fluid,
    pipeType,
    size,
    showPicture,
    // The size texts of the chosen pipe type.
    sizes: () => catalogue.pipeTypes[pipeType.selectedIndex].sizes,
  };
}
