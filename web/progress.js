// The Lernstand in the page: the core keeps it, by its own rules, in the browser's local
// storage through the imports below; the menu, the overview and the question before clearing.

const KEY = 'tarvenkolm.lernstand';
// Far larger than any record of fourteen kinds: an entry this big is not ours.
const MAX_LENGTH = 1 << 20;

// The core's medium: read, write and keep aside, on localStorage. Without storage (a private
// window that refuses it) nothing is kept and nothing is lost.
export function progressImports(memoryOf) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  let pending = new Uint8Array(0);
  return {
    progress_length: () => {
      let text;
      try { text = localStorage.getItem(KEY); } catch { return -1; }
      if (text === null) return -1;
      if (text.length > MAX_LENGTH) return -2;
      pending = encoder.encode(text);
      return pending.length;
    },
    progress_copy: (ptr, len) => {
      new Uint8Array(memoryOf().buffer, ptr, len).set(pending.subarray(0, len));
    },
    progress_write: (ptr, len) => {
      try {
        localStorage.setItem(KEY, decoder.decode(new Uint8Array(memoryOf().buffer, ptr, len)));
        return 1;
      } catch {
        return 0;
      }
    },
    // The first free name of tarvenkolm.lernstand-1.bak, -2.bak, ...: an older backup stays.
    progress_backup: () => {
      try {
        const text = localStorage.getItem(KEY);
        if (text === null) return;
        let n = 1;
        while (localStorage.getItem(`${KEY}-${n}.bak`) !== null) ++n;
        localStorage.setItem(`${KEY}-${n}.bak`, text);
        localStorage.removeItem(KEY);
      } catch { /* nothing kept, nothing to lose */ }
    },
    progress_date: () => {
      const now = new Date();
      return now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
    },
  };
}

const UNREADABLE = 'Der Lernstand konnte nicht gelesen werden; er beginnt neu.';

// The overview as a table: a type's kinds below it, the bar of right of tried behind the
// words that say it.
function fillOverview(table, rows) {
  const body = table.tBodies[0];
  body.replaceChildren();
  for (const row of rows) {
    const tr = document.createElement('tr');
    tr.className = row.depth === 0 ? 'type' : 'kind';
    const name = document.createElement('th');
    name.scope = 'row';
    name.textContent = row.name;
    const result = document.createElement('td');
    result.className = 'result';
    if (row.tried > 0) {
      const bar = document.createElement('span');
      bar.className = 'bar';
      bar.setAttribute('aria-hidden', 'true');
      const right = document.createElement('span');
      right.style.width = `${(100 * row.right) / row.tried}%`;
      bar.append(right);
      result.append(bar);
    }
    const words = document.createElement('span');
    words.className = 'words';
    words.textContent = row.tried > 0 ? `${row.right} von ${row.tried} richtig` : '–';
    result.append(words);
    const state = document.createElement('td');
    state.textContent = row.state;
    const last = document.createElement('td');
    last.textContent = row.last;
    tr.append(name, result, state, last);
    body.append(tr);
  }
}

export function setUpProgress(core, $, guarded) {
  const say = () => { $('message').textContent = UNREADABLE; };
  if (core.progressLoad()) say();
  // "Gezielt üben" is off at every start, whatever the browser remembers of the form.
  const targeted = $('targeted');
  targeted.checked = false;
  core.setTargeted(false);
  targeted.addEventListener('change', () => core.setTargeted(targeted.checked));

  $('progress-show').addEventListener('click', guarded(() => {
    $('progress-menu').open = false;
    fillOverview($('progress-table'), core.progressOverview());
    $('progress-dialog').showModal();
    $('progress-close').focus();
  }));
  $('progress-close').addEventListener('click', () => $('progress-dialog').close());

  $('progress-clear').addEventListener('click', () => {
    $('progress-menu').open = false;
    $('clear-dialog').showModal();
    $('clear-cancel').focus();
  });
  $('clear-cancel').addEventListener('click', () => $('clear-dialog').close());
  $('clear-form').addEventListener('submit', guarded((event) => {
    event.preventDefault();
    core.progressClear();
    $('clear-dialog').close();
  }));

  // Another tab may have left something unreadable since: kept aside, said once.
  return () => { if (core.progressUnreadable()) say(); };
}
