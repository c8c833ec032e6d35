// The page's modal messages, one at a time: the message dialog with its
// title, icon, text and OK, as the window's message boxes.

const dialog = document.getElementById('message');
let open = false;

document.getElementById('message-ok').addEventListener('click', () => dialog.close());

// Whether a message is open: the page takes no other command meanwhile.
export function messageOpen() {
  return open;
}

// Shows the message; resolves once it is closed with OK (or Esc).
export function showMessage(message) {
  document.getElementById('message-title').textContent = message.title;
  document.getElementById('message-text').textContent = message.text;
  document.getElementById('message-icon').textContent = message.icon === 'warning' ? '⚠' : 'i';
  dialog.dataset.icon = message.icon;
  open = true;
  return new Promise((resolve) => {
    dialog.addEventListener(
      'close',
      () => {
        open = false;
        resolve();
      },
      { once: true },
    );
    dialog.showModal();
    document.getElementById('message-ok').focus();
  });
}

// Asks the question with the window's three answers: resolves to 'save',
// 'discard' or 'cancel' (Esc).
export function askSaveDiscardCancel(title, text) {
  return askThree(title, text, null);
}

const answerIds = ['question-save', 'question-discard', 'question-cancel'];
const answerTexts = answerIds.map((id) => document.getElementById(id).textContent);

// Asks the question with three answers, the last cancelling: resolves to
// 'save', 'discard' or 'cancel' (Esc) for the first, second and third.
// `labels` names the first two where they are not save and discard.
export function askThree(title, text, labels) {
  const question = document.getElementById('question');
  document.getElementById('question-title').textContent = title;
  document.getElementById('question-text').textContent = text;
  answerIds.forEach((id, i) => {
    document.getElementById(id).textContent = (labels && labels[i]) || answerTexts[i];
  });
  open = true;
  return new Promise((resolve) => {
    let answer = 'cancel';
    const buttons = { 'question-save': 'save', 'question-discard': 'discard', 'question-cancel': 'cancel' };
    const clicked = (event) => {
      answer = buttons[event.currentTarget.id];
      question.close();
    };
    for (const id of answerIds) {
      document.getElementById(id).addEventListener('click', clicked);
    }
    question.addEventListener(
      'close',
      () => {
        answerIds.forEach((id, i) => {
          document.getElementById(id).removeEventListener('click', clicked);
          document.getElementById(id).textContent = answerTexts[i];
        });
        open = false;
        resolve(answer);
      },
      { once: true },
    );
    question.showModal();
    document.getElementById(labels ? 'question-cancel' : 'question-save').focus();
  });
}

// Asks for one of the items: resolves to its position, or -1 where the
// dialog is cancelled.
export function askChoice(prompt, items, chosen) {
  const dialog = document.getElementById('move-dialog');
  const list = document.getElementById('move-target');
  document.getElementById('move-prompt').textContent = prompt;
  list.textContent = '';
  for (const item of items) {
    list.add(new Option(item));
  }
  list.selectedIndex = chosen;
  open = true;
  return new Promise((resolve) => {
    let answer = -1;
    const ok = () => {
      answer = list.selectedIndex;
      dialog.close();
    };
    const cancel = () => dialog.close();
    document.getElementById('move-ok').addEventListener('click', ok);
    document.getElementById('move-cancel').addEventListener('click', cancel);
    dialog.addEventListener(
      'close',
      () => {
        document.getElementById('move-ok').removeEventListener('click', ok);
        document.getElementById('move-cancel').removeEventListener('click', cancel);
        open = false;
        resolve(answer);
      },
      { once: true },
    );
    dialog.showModal();
    list.focus();
  });
}
