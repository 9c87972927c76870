#pragma once

class QPagedPaintDevice;

namespace melvore {

struct PaintContext;
struct PrintJob;

// Turns the paper of a printer or PDF file as a job needs it: landscape for the fretboard.
// Other jobs keep the orientation the device has, so a printer that printed the fretboard
// stays landscape until the user turns it back.
void orientPaper(QPagedPaintDevice& device, const PrintJob& job);

// Prints pages `first` to `last` (from 1) of what the document shows on a printer or a PDF
// file, one device page each. Every page is drawn in twips from the top left corner of the
// device's printable area and with the paper's rules (no screen scaling, plain dots, the
// tuning line and page number). False when the device cannot be drawn on or cannot start a
// new page.
bool printPages(QPagedPaintDevice& device, const PaintContext& context, int first, int last);

}  // namespace melvore
