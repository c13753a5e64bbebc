// The game's data folder (its settings and the install id) kept in the browser's IndexedDB:
// loaded before the game starts, written back a moment after the game changes it and when the
// page is hidden.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var dir = '/home/web_user/.local/share';
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('saltline-storage');
  FS.syncfs(true, function (err) {
    if (err) console.warn('saltline: the saved settings could not be read: ' + err);
    removeRunDependency('saltline-storage');
  });
  var syncing = false;
  var again = false;
  function save() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('saltline: the settings could not be saved: ' + err);
      if (again) { again = false; save(); }
    });
  }
  Module.saltlineSave = save;
  // IDBFS writes only what changed, so a regular pass is cheap.
  setInterval(save, 2000);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') save();
  });
  window.addEventListener('pagehide', save);
});
