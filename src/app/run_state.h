// Process-wide state shared by the windows and the worker of a run: the
// run-control flags (atomic, no locks) and the objects made at start-up.
#ifndef APP_RUN_STATE_H
#define APP_RUN_STATE_H

#include <atomic>
#include <map>

#include <wx/gdicmn.h>
#include <wx/string.h>

class DomainConfig;
class DomainOption;

enum ConvertStatus {
    kConvertIdle = 0,
    kConvertRunning = 1,
    kConvertStopRequested = 2,
    kConvertFinished = 3
};

extern std::atomic<int> kConvertStatus;
// Set once when the main window is closed while a worker runs; never reset.
extern std::atomic<bool> kConvertBreakForClose;

// The stop button's change: 1 to 2 only, so a 3 stored by the worker in the
// meantime is never overwritten.  True when the change was made.
bool RequestConvertStop();

struct FaceConfigMapCmp {
    bool operator()(const wxString& a, const wxString& b) const { return a.compare(b) < 0; }
};
typedef std::map<wxString, wxRect, FaceConfigMapCmp> FaceConfigMap;

extern wxString kAppSupportDir;
extern DomainConfig* kConfig;
extern DomainOption* kOption;
extern FaceConfigMap* gFaceConfigMap;

#endif
