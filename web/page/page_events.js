// The page's event listeners: each passes its event to the game's module,
// which does the rest. Also what only a page needs: the sound after the
// first touch, and the offline copy. A small screen or a finger gets a
// layout of its own from the page's style, with no script.

// The controls name what they call: data-call on the buttons, data-cell,
// data-slot and data-box (the text boxes, in TextBox order) elsewhere.
function irotsumiBind() {
  const call = (name, ...args) => Module['_' + name](...args);
  for (const button of document.querySelectorAll('[data-call]'))
    button.addEventListener('click', () => call(button.dataset.call));
  for (const cell of document.querySelectorAll('[data-cell]'))
    cell.addEventListener('click', () => call('irotsumi_click_cell', Number(cell.dataset.cell)));
  // Any button's press chooses the slot at once; the click follows when
  // the primary button is released over the same box. A click that no
  // press on its box came before brings its press with it: a key's, and a
  // screen reader's, which may come as a mouse click with no pointer
  // (Firefox's click action sends no pointerdown).
  let pressed = null;
  for (const box of document.querySelectorAll('[data-slot]')) {
    const slot = Number(box.dataset.slot);
    box.addEventListener('pointerdown', () => {
      pressed = slot;
      call('irotsumi_press_palette_box', slot);
    });
    box.addEventListener('click', () => {
      if (pressed !== slot) call('irotsumi_press_palette_box', slot);
      pressed = null;
      call('irotsumi_click_palette_box', slot);
    });
  }
  // The box's whole text goes to the game on each edit; an input method's
  // text counts once it is committed, as on the desktop.
  for (const box of document.querySelectorAll('[data-box]')) {
    const type = () => {
      const size = lengthBytesUTF8(box.value) + 1;
      const text = Module._malloc(size);
      stringToUTF8(box.value, text, size);
      call('irotsumi_type', Number(box.dataset.box), text);
      Module._free(text);
    };
    box.addEventListener('input', (event) => { if (!event.isComposing) type(); });
    box.addEventListener('compositionend', type);
  }
}

// Browsers play sound only after the player has touched the page. The
// audio context is made once the game shows and the page is idle, as making
// it looks up the output device, which takes tens of milliseconds: the
// first touch then only resumes it. A touch that comes sooner makes it.
// Until then it stays suspended, wherever the browser would let it run.
function irotsumiMakeAudio() {
  if (Module.audio) return;
  Module.audio = new AudioContext();
  if (!Module.audioWoken) Module.audio.suspend();
}
function irotsumiWakeAudio() {
  Module.audioWoken = true;
  irotsumiMakeAudio();
  if (Module.audio.state === 'suspended') Module.audio.resume();
}
for (const kind of ['pointerdown', 'keydown'])
  addEventListener(kind, irotsumiWakeAudio, {capture: true});

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');

Module.onRuntimeInitialized = () => {
  irotsumiBind();
  Module._irotsumi_start();
  // Once the frame that shows the game is drawn, at the first idle moments
  // after it: an idle moment before that frame would delay it. The module
  // first rehearses the first events, which compiles their code.
  const idle = (work) => 'requestIdleCallback' in window
    ? requestIdleCallback(work, {timeout: 2000})
    : setTimeout(work, 500);
  const whenIdle = () => {
    idle(() => Module._irotsumi_rehearse());
    idle(irotsumiMakeAudio);
  };
  requestAnimationFrame(() => setTimeout(whenIdle, 0));
};
