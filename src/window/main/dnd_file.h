// The file list's drop target: files and folders dropped on the list become
// one path list that the list (window 2007) adds.  A folder gives its own
// PDF files; a dropped file of another type is named in a message box, and
// the files whose names hold "|" are named together in one.
#ifndef WINDOW_MAIN_DND_FILE_H
#define WINDOW_MAIN_DND_FILE_H

#include <wx/dnd.h>

class VqGrid;

class DnDFile : public wxFileDropTarget {
public:
    // `grid` is kept for the sibling products; the drop does not use it.
    explicit DnDFile(VqGrid* grid);
    ~DnDFile() override;

    // True when at least one dropped item was counted.
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override;

private:
    VqGrid* m_grid;
};

#endif
