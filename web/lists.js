// The page's three lists: the fluids, the pipe types and the sizes of the
// chosen type, with the type's picture. The page comes with them filled for
// the start-up choices; a new pipe type fills the size list with its sizes
// from the module, chooses its default one and shows its picture, and the
// results on display stay.

const byId = (id) => document.getElementById(id);

export function makeLists(catalogue) {
  let types = catalogue.pipeTypes;
  const fluid = byId('fluid');
  const pipeType = byId('pipe-type');
  const size = byId('pipe-size');
  const picture = byId('pipe-picture');

  // A pipe series has no picture of its own: none is shown.
  function showPicture(type) {
    picture.hidden = !types[type].picture;
    if (types[type].picture) {
      picture.src = types[type].picture;
    }
    picture.alt = types[type].name;
  }
  function pipeTypeChosen() {
    const type = types[pipeType.selectedIndex];
    size.length = 0;
    for (const text of type.sizes) {
      size.add(new Option(text));
    }
    size.selectedIndex = type.defaultSize;
    showPicture(pipeType.selectedIndex);
  }

  // The page comes with the catalogue's types; the user's series follow
  // them once the module has read the browser's library.
  for (const type of types.slice(pipeType.options.length)) {
    pipeType.add(new Option(type.name));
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
    sizes: () => types[pipeType.selectedIndex].sizes,
    // The pipe types offered anew (the user's series changed): the choice
    // stays where its type (by name) and size still are, else the start-up
    // type is chosen.
    setPipeTypes(offered) {
      const name = pipeType.value;
      const sizeName = size.value;
      types = offered;
      pipeType.length = 0;
      for (const type of types) {
        pipeType.add(new Option(type.name));
      }
      const kept = types.findIndex((type) => type.name === name);
      pipeType.selectedIndex = kept >= 0 ? kept : catalogue.startupPipeType;
      pipeTypeChosen();
      if (kept >= 0 && types[kept].sizes.includes(sizeName)) {
        size.selectedIndex = types[kept].sizes.indexOf(sizeName);
      }
    },
  };
}
