// The file probe: one row of texts for a path added to the file list, from
// the engine's view of the file.  The row holds, in this order: the path, the
// file name, the size text, the folder, the page count text (digits, empty,
// or "unknown" when the file is not usable) and the status code ("0" and "2"
// usable, "4" encrypted, "5" cannot be opened or damaged, "1", "3" and "6"
// unsupported).  GUI thread only.
#ifndef JOB_FILE_PROBE_H
#define JOB_FILE_PROBE_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include "pdfms/pdf_ms_service.h"

// The file list's callback: the product's probe through its hook.
wxArrayString FileFilter(const wxString& path);

// The product's probe, on an engine service of its own.
wxArrayString VERANTH_FileFilter(const wxString& path);

// The probe on a given service; with none the file is "5", "unknown".
wxArrayString ProbePdfFile(const wxString& path, PdfMSService* service);

#endif
