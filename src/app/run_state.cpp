/*
 * Defines the shared run state: idle and not closing at start, the start-up objects null until
 * start-up sets them.
 */
#include "app/run_state.h"

std::atomic<int> kConvertStatus{kConvertIdle};
std::atomic<bool> kConvertBreakForClose{false};

wxString kAppSupportDir;
DomainConfig* kConfig = nullptr;
DomainOption* kOption = nullptr;
FaceConfigMap* gFaceConfigMap = nullptr;

bool RequestConvertStop() {
    int expected = kConvertRunning;
    return kConvertStatus.compare_exchange_strong(expected, kConvertStopRequested);
}
