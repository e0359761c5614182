// The page: the text of the input pane, blanked in the chosen view, beside
// it; both with line numbers. Files dropped or opened are read here.
import { blank, languageOf, languages, scan } from './cblank/index.js';

const input = document.getElementById('input');
const output = document.getElementById('output');
const view = document.getElementById('view');
const language = document.getElementById('language');
for (const name of languages) language.add(new Option(name, name, name === 'c', name === 'c'));
const status = document.getElementById('status');
const decoder = new TextDecoder();

function numbers(text) {
  let lines = 1;
  for (let at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) ++lines;
  return Array.from({ length: lines }, (_, i) => i + 1).join('\n');
}

// A file's own text: a text area makes every CR LF of its value a line
// feed, so a file's CRs would be lost in it.
let file_text = null;

function show() {
  const text = file_text ?? input.value;
  document.getElementById('input-lines').textContent = numbers(text);
  // The text area as tall as its text, so that it scrolls with its numbers.
  input.style.height = 'auto';
  input.style.height = `${input.scrollHeight}px`;
  try {
    output.textContent = blank(text, { keep: view.value, language: language.value });
    status.textContent = '';
  } catch (error) {
    output.textContent = '';
    status.textContent = error.message;
  }
  document.getElementById('output-lines').textContent = numbers(output.textContent);
  document.getElementById('output-title').textContent = `Blanked: ${view.selectedOptions[0].text}`;
}

async function open(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  if (bytes.includes(0)) {
    status.textContent = `${file.name}: a NUL byte at offset ${bytes.indexOf(0)}; it is no text`;
    return;
  }
  file_text = decoder.decode(bytes);
  input.value = file_text;
  // The language of its name, as cblank99 would read it.
  language.value = languageOf(file.name);
  show();
}

input.addEventListener('input', () => {
  file_text = null;
  show();
});
view.addEventListener('change', show);
language.addEventListener('change', show);
document.getElementById('file').addEventListener('change', (event) => {
  if (event.target.files.length > 0) open(event.target.files[0]);
});
document.addEventListener('dragover', (event) => {
  event.preventDefault();
  document.body.classList.add('dragging');
});
document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
document.addEventListener('drop', (event) => {
  event.preventDefault();
  document.body.classList.remove('dragging');
  if (event.dataTransfer.files.length > 0) open(event.dataTransfer.files[0]);
});
document.getElementById('scan').textContent = scan;
show();
document.body.dataset.ready = 'true';
