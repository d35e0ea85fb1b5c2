#pragma once
// The editor's page on a printer of the layer: page units scaled to the
// printer's printable area, each character in its face (an entry of the
// editor's font list), styles, colour and size, the size scaled with the page.
#include <string>
#include <vector>

#include "platform/printer.h"
#include "rtf/document_rtf.h"
#include "rtf/mesure_rtf.h"

// Prints the document on `p` as one job, the widths, the wrapping and the line
// heights from `m` (the screen's measure). False when no printer is ready (none, or no
// printable area) or the job failed; true also when there was nothing to print.
bool imprimer_document(platform::Printer& p, const Document_rtf& d, const std::vector<std::string>& polices,
                       bool page_a_ajuster, Cache_mesure& m);

// After imprimer_document answered false on `p`: why, in the user's words.
std::string raison_echec(const platform::Printer& p);
