#pragma once
// For the layer's dialogs: the system's printer dialog on the program's printer.
#include "platform/printer.h"

class QWidget;

namespace platform {

// Shows the printer dialog over `parent` on `p`; what it chooses applies to
// `p`. False when cancelled. `copies` goes in and comes out.
bool run_printer_dialog(Printer& p, QWidget* parent, int& copies);

}  // namespace platform
