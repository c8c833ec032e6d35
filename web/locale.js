// What the page takes from the reader's language, as the desktop takes it
// from the locale: the decimal separator, and how a date and time are
// written.

// The decimal separator the page writes and reads numbers with: the point
// on the English page, else that of the reader's language.
export function decimalSeparator() {
  if (document.documentElement.lang === 'en') {
    return '.';
  }
  const part = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((p) => p.type === 'decimal');
  return part ? part.value : '.';
}

// Now, in the reader's short date and time: the record's time.
export function now() {
  return new Intl.DateTimeFormat(navigator.language, { dateStyle: 'short', timeStyle: 'short' }).format(
    new Date(),
  );
}
