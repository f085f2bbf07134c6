// The page's side of the game, run before main: the options from the query,
// the saved files read back from the browser's storage, one tab at a time,
// and the copying of the saves after each change (and once the game has gone
// to the background when the page is hidden: platform/web/browser_loop.h).
var starloomOptions = ["language", "russia", "consent", "online", "time-scale", "dpi", "stats"];

Module.arguments = [];
Module.starloomAutomation = new URLSearchParams(window.location.search).has("automation");
new URLSearchParams(window.location.search).forEach(function (value, key) {
  // The folders, the size and the driver's channel are the page's own.
  if (starloomOptions.indexOf(key) < 0) return;
  Module.arguments.push("--" + key);
  if (value !== "") Module.arguments.push(value);
});

// The automation driver's JSON commands (desktop/automation/driver.h), for a
// page opened with ?automation: a request object in, the answer object out.
Module.starloomDrive = function (request) {
  var line = typeof request === "string" ? request : JSON.stringify(request);
  return JSON.parse(Module.ccall("starloom_drive", "string", ["string"], [line]));
};

Module.starloomPage = {
  status: function (text) {
    var element = document.getElementById("status");
    if (element) element.textContent = text;
  },
  failed: function (why) {
    Module.starloomPage.stopped = why;
    Module.starloomPage.status("The game cannot start: " + why);
    document.body.classList.add("stopped");
  },
  started: function () {
    Module.starloomPage.running = true;
    document.body.classList.add("running");
  },
  // The game's exit: once the saves are stored, the page starts again.
  restart: function () {
    if (Module.starloomPage.restarting) return;
    Module.starloomPage.restarting = true;
    Module.starloomSaves.whenStored(function () { window.location.reload(); });
  }
};

// One copy to the browser's storage at a time; a change during a copy asks
// for another one after it. The page tells when the last copy finished.
Module.starloomSaves = {
  dirty: false,
  inFlight: false,
  lastStored: 0,
  waiting: [],
  changedAt: 0,
  changed: function () {
    var saves = Module.starloomSaves;
    saves.dirty = true;
    saves.changedAt = Date.now();
    if (!saves.inFlight) saves.store();
  },
  store: function () {
    var saves = Module.starloomSaves;
    saves.dirty = false;
    saves.inFlight = true;
    var started = Date.now();
    FS.syncfs(false, function (error) {
      saves.inFlight = false;
      if (error) {
        // A file went away during the copy, or the storage refused: again
        // soon, waiting longer each time.
        saves.dirty = true;
        saves.retryMs = Math.min(5000, (saves.retryMs || 100) * 2);
        Module.starloomPage.status("Saving failed (" + error + "), trying again");
        setTimeout(function () { if (!saves.inFlight) saves.store(); }, saves.retryMs);
        return;
      }
      saves.retryMs = 0;
      saves.lastStored = started;  // what changed before the copy began is stored
      Module.starloomPage.status("Saved at " + new Date(Date.now()).toLocaleTimeString());
      if (saves.dirty) { saves.store(); return; }
      var waiting = saves.waiting;
      saves.waiting = [];
      waiting.forEach(function (then) { then(); });
    });
  },
  // Every change so far is in the browser's storage.
  synced: function () {
    var saves = Module.starloomSaves;
    return !saves.dirty && !saves.inFlight && saves.lastStored > 0 && saves.lastStored >= saves.changedAt;
  },
  whenStored: function (then) {
    var saves = Module.starloomSaves;
    if (!saves.dirty && !saves.inFlight) { then(); return; }
    saves.waiting.push(then);
    if (!saves.inFlight) saves.store();
  }
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // Until the stored files are back nothing starts: start-up would install
  // fresh files and the next copy would overwrite the saved game.
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("starloom-saves");
  FS.syncfs(true, function (error) {
    if (error) {
      Module.starloomPage.failed("the saved game could not be read from the browser's storage (" + error + ")");
      return;
    }
    removeRunDependency("starloom-saves");
  });
  // File locks do nothing in a browser: a lock held while the page lives
  // keeps a second tab from running on the same saves.
  if (navigator.locks) {
    addRunDependency("starloom-tab");
    navigator.locks.request("starloom-game", { ifAvailable: true }, function (lock) {
      if (!lock) {
        Module.starloomPage.failed("the game is already open in another tab or window");
        return undefined;
      }
      removeRunDependency("starloom-tab");
      return new Promise(function () {});
    });
  }
});

// The browser lets sound start on the first real key, click or touch (the
// runtime resumes its audio context then); the game drops what it asked for
// before. Calls from script are no gestures.
["keydown", "mousedown", "touchstart"].forEach(function (kind) {
  document.addEventListener(kind, function first() {
    if (!Module.starloomPage.running || Module.starloomPage.soundStarted) return;
    Module.starloomPage.soundStarted = true;
    Module.ccall("starloom_sound_started", null, [], []);
  }, true);
});
