// The fitter's presetting list on paper (A4, upright): the program and the
// time and the list's title at the head of every page, the circuit's facts
// on the first, then the terminals as the list pages them, their captions
// on every page, a percentage outside the tolerance on its colour; the
// list's note after the last row; every page numbered ("1/3. oldal"). The
// document is titled after the circuit, as a PDF saved from it is named.
#pragma once

class QPrinter;
struct PresettingList;

void PaintPresettingList(QPrinter& printer, const PresettingList& list);
