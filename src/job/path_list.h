// Path lists: several file paths as one text, each path followed by "|"
// (the last one too; an empty text is the empty list).  They are made by the
// add-files dialog, by a folder scan and by appending an array of paths.  A
// path that itself holds "|" cannot travel in such a list: it is left out,
// and the user is told in one message box naming all such paths.
#ifndef JOB_PATH_LIST_H
#define JOB_PATH_LIST_H

#include <wx/arrstr.h>
#include <wx/string.h>

// What ends each path of a path list.
constexpr char kPathListSeparator = '|';

// The paths of a path list, in order.  An empty piece between two separators
// is a path; the empty rest after the last separator is not.
wxArrayString SplitPathList(const wxString& pathList);

// True when the product takes the path's file type (by its extension, the
// whole path when it holds no ".").
bool IsProductFileType(const wxString& path);

// False for a path holding "|".
bool CanTravelInPathList(const wxString& path);

// The one message box that names the paths left out of a path list because
// they hold "|"; nothing when there are none.
void TellUntravelledPaths(const wxArrayString& paths);

// Appends each path of the array, in order, to `seq`; the paths holding "|"
// are left out and named in one message box.
void AppendFilePathSeq(const wxArrayString& paths, wxString& seq);

// Appends the folder's own files (not those of subfolders, not hidden ones)
// matching each pattern in turn; returns how many paths were appended.  The
// files left out because their paths hold "|" are added to `untravelled`,
// for the caller to name with others; without it they are named here.
int CreateFilePathSeqFromFolder(const wxArrayString& patterns, const wxString& dir, wxString& seq,
                                wxArrayString* untravelled = nullptr);

// The modal add-files dialog over the top window; the path list of the
// accepted files, or the empty text.
wxString AddFileDialog(wxString startDir);

// What the dialog does with the chosen paths: a path of a file type the
// product does not take is named in a message box of its own, the paths
// holding "|" together in one; both are left out, and the others make the
// returned path list.
wxString AcceptChosenFiles(const wxArrayString& paths);

#endif
