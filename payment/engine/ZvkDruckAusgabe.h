#pragma once
// Where a printed document goes: the output of a device-names block (what the print dialog
// hands over) is either a file that receives the document or the printer's port.
#include "framework.h"
#include "remitto_export.h"

// Whether a device-names output is a file that receives the document: only a full path (drive
// and folder, or a network share). "FILE:", "LPT1:", "USB001", "IP_..." or "WSD-..." are
// ports: the document goes where the printer sends it, never into a file of that name in the
// current folder.
REMITTO_API BOOL IstAusgabeDatei(const CString& ausgabe);

// Aborts the printer's document. A driver that cannot abort it (Wine's PostScript driver
// refuses AbortDoc) has it ended instead, so that its job does not stay open, holding the
// printer, until the process ends.
REMITTO_API void BrichDokumentAb(HDC dc);
