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
  const question = document.getElementById('question');
  document.getElementById('question-title').textContent = title;
  document.getElementById('question-text').textContent = text;
  open = true;
  return new Promise((resolve) => {
    let answer = 'cancel';
    const buttons = { 'question-save': 'save', 'question-discard': 'discard', 'question-cancel': 'cancel' };
    const clicked = (event) => {
      answer = buttons[event.currentTarget.id];
      question.close();
    };
    for (const id of Object.keys(buttons)) {
      document.getElementById(id).addEventListener('click', clicked);
    }
    question.addEventListener(
      'close',
      () => {
        for (const id of Object.keys(buttons)) {
          document.getElementById(id).removeEventListener('click', clicked);
        }
        open = false;
        resolve(answer);
      },
      { once: true },
    );
    question.showModal();
    document.getElementById('question-save').focus();
  });
}
