// The product's encryption run: the run input's files, one after the other,
// encrypted into the output folder through one engine service, every step
// logged and reported to the windows by queued events only.  Runs on the
// worker; reads no window.
#ifndef JOB_CONVERT_FLOW_H
#define JOB_CONVERT_FLOW_H

#include "job/convert_run_input.h"
#include "pdfms/pdf_ms_service.h"

typedef PdfMSService* (*EngineFactory)();

// True when the run went through its rows or stopped on request, false when
// it ended because the main window is being closed.  `createEngine` makes
// the run's one service (null when none can be made).
bool ConvertFlow(ConvertRunInput* input, EngineFactory createEngine = CreatePdfMSService);

// The product's run hook: ConvertFlow on the run input.
void VERANTH_DoMenuConvert(void* input);

// done * 100 / total without overflow, 0 to 100; 0 when total is not above 0.
int ProgressPercent(int done, int total);

#endif
