// The page's side of what the game's module asks of it (dom.h): writes to
// the document, the clock and the beep.
mergeInto(LibraryManager.library, {
  irotsumi_set_value: function (id, text) {
    const box = document.getElementById(UTF8ToString(id));
    const value = UTF8ToString(text);
    if (box.value !== value) box.value = value;
  },
  irotsumi_set_text: function (id, text) {
    document.getElementById(UTF8ToString(id)).textContent = UTF8ToString(text);
  },
  irotsumi_set_background: function (id, colour) {
    document.getElementById(UTF8ToString(id)).style.backgroundColor = UTF8ToString(colour);
  },
  irotsumi_set_shown: function (id, shown) {
    document.getElementById(UTF8ToString(id)).hidden = !shown;
  },
  irotsumi_set_name: function (id, name) {
    document.getElementById(UTF8ToString(id)).setAttribute('aria-label', UTF8ToString(name));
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
