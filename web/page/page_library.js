// The page's side of what the game's module asks of it (dom.h): writes to
// the document, the clock and the beep.
mergeInto(LibraryManager.library, {
  // The elements the module writes to, each looked up once; the module
  // names them by their place here.
  irotsumi_keep: function (id) {
    const kept = (Module.kept ??= []);
    kept.push(document.getElementById(UTF8ToString(id)));
    return kept.length - 1;
  },
  irotsumi_set_value: function (box, text) {
    const element = Module.kept[box];
    const value = UTF8ToString(text);
    if (element.value !== value) element.value = value;
  },
  irotsumi_set_text: function (label, text) {
    Module.kept[label].textContent = UTF8ToString(text);
  },
  // A null pointer leaves its part as it is.
  irotsumi_show_box: function (box, colour, name) {
    const element = Module.kept[box];
    if (colour) element.style.backgroundColor = UTF8ToString(colour);
    if (name) element.setAttribute('aria-label', UTF8ToString(name));
  },
  // `shown`: 1 shown, 0 hidden, -1 as it is.
  irotsumi_show_swatch: function (swatch, colour, shown) {
    const element = Module.kept[swatch];
    if (colour) element.style.backgroundColor = UTF8ToString(colour);
    if (shown >= 0) element.hidden = !shown;
  },
  // One tick a second while the clock runs; a tick the browser delivers
  // late or drops is not made up.
  irotsumi_run_clock: function (interval) {
    clearInterval(Module.clock);
    Module.clock = interval > 0 ? setInterval(() => Module._irotsumi_tick(), interval) : 0;
  },
  // A short tone; the audio context exists once the player has touched the
  // page, which every beep follows.
  irotsumi_beep: function () {
    const audio = Module.audio;
    if (!audio) return;
    const tone = audio.createOscillator();
    const volume = audio.createGain();
    volume.gain.value = 0.1;
    tone.connect(volume).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.1);
  },
  // The live region reads a changed text; the same text twice in a row is
  // written afresh so that it is read again.
  irotsumi_announce: function (id, text) {
    const region = document.getElementById(UTF8ToString(id));
    region.textContent = '';
    const said = UTF8ToString(text);
    setTimeout(() => { region.textContent = said; }, 50);
  },
});
