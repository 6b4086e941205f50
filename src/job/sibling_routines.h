// Job routines kept for the sibling products that share this code base: the
// ePub probe, progress callbacks that get no context from their engine, a
// question before replacing an existing file, a page-range filter and two
// tips.  This product calls none of them.
#ifndef JOB_SIBLING_ROUTINES_H
#define JOB_SIBLING_ROUTINES_H

#include <atomic>

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>
#include <wx/window.h>

#include "job/convert_run_input.h"

// The sibling product chosen (only 320 means anything here), whether the
// user asked not to see the tip again, the text the tip's dialog leaves for
// the rows, and whether a merge run is chosen.  Nothing in this product sets
// them.  The merge flag is read by the worker, hence atomic.
extern int kCurrentSelectProduct;
extern bool kIsSelectChecked;
extern wxString kSelectString;
extern std::atomic<bool> kIsMergeChecked;

// The run that the context-free callbacks report for: its file list, its
// status column and the row in work.  A sibling run sets it before its
// worker starts and clears it (null) after the worker ended; without it the
// callbacks queue nothing.  The record stays the caller's.
void SetContextFreeProgressRun(ConvertRunInput* run);
ConvertRunInput* GetContextFreeProgressRun();

// Path, file name, size text and folder of one file; asks no engine.
wxArrayString EpubFileFilter(const wxString& path);

// -2 (abort) when the window is closing or a stop was asked for, queuing
// nothing; otherwise queues the percentage for the row in work and gives 0.
int DrawProgressBar(int done, int total);
int DrawProgressBarTemp(int done, int total);
int DrawProgressBar1(void* ignored, int done, int total);
// For a merge run: `rows` (a wxArrayInt*) names the row in work by `index`,
// counted from 1; that row is announced before the percentage.  An index
// outside the array announces and queues nothing.
int DrawMergeConvertProgressBar(void* rows, int done, int total, int index);

// False when nothing exists at the path; otherwise asks the user and gives
// true when the answer is No.
bool IsReplaceExistFileOrDir(wxString path);

// "All Pages" becomes "-1"; any other range is given back unchanged.
wxString FilterPdfPage(const wxString& pageCount, const wxString& range);

int TipForSelectOutputFolder();

// The ePub sibling's tip before a conversion: has the top window show its
// mode dialog, then writes kSelectString into `column` of the list's grid
// for the first `count` rows of `rows` that exist in the grid.
void TipForMIRGOLDTemp(wxWindow* list, int count, wxArrayInt rows, int column);

#endif
