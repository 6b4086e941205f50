/*
 * Waits for the opener's first start, pumping one event-loop round between looks.
 */
#include "support/gui_test.h"
#include "support/recording_opener.h"

namespace guitest {

std::string RecordingOpener::FirstStart() const {
    return fixtures::RecordingOpener::FirstStart([] { Pump(1); });
}

}  // namespace guitest
