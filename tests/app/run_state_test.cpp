/*
 * Tests the shared convert status and its stop request, the cell-refresh event's setters and its
 * delivery through an event queue, and that the custom event types differ. kConvertStatus is a
 * global shared by the tests, so the status test leaves it idle.
 */
#include "app/run_state.h"

#include <gtest/gtest.h>

#include "app/app_events.h"
#include "support/gui_test.h"

namespace {

TEST(RunStateTest, StopOnlyChangesARunningRun) {
    const struct {
        int before;
        bool changed;
        int after;
    } cases[] = {{kConvertRunning, true, kConvertStopRequested},
                 {kConvertFinished, false, kConvertFinished},
                 {kConvertIdle, false, kConvertIdle},
                 {kConvertStopRequested, false, kConvertStopRequested}};
    // RequestConvertStop moves only a running run to stop-requested, and reports whether it
    // changed anything; finished, idle and already-stopping runs are left as they are.
    for (const auto& c : cases) {
        kConvertStatus = c.before;
        EXPECT_EQ(RequestConvertStop(), c.changed) << c.before;
        EXPECT_EQ(kConvertStatus.load(), c.after) << c.before;
    }
    // Leaves the global idle for whatever test runs next.
    kConvertStatus = kConvertIdle;
}

TEST(CellRenderEventTest, StartsAsProgressAndSettersChain) {
    FjGridCellRenderCommandEvent event(wxEVT_REFRESH_CELL, kIdFileList);
    EXPECT_EQ(event.GetRenderType(), kRenderProgress);
    // Each setter returns the event itself, which lets the calls chain.
    FjGridCellRenderCommandEvent& same = event.SetRow(3).SetColumn(4).SetRenderType(kRenderFinished);
    EXPECT_EQ(&same, &event);
    EXPECT_EQ(event.GetRow(), 3);
    EXPECT_EQ(event.GetColumn(), 4);
    EXPECT_EQ(event.GetRenderType(), kRenderFinished);
}

TEST(CellRenderEventTest, QueuedEventArrivesAsTheSameObjectIntact) {
    wxEvtHandler list;
    const wxEvent* seen = nullptr;
    int row = -1, column = -1, type = -1, percent = -1;
    list.Bind(wxEVT_REFRESH_CELL, [&](wxCommandEvent& event) {
        // The handler gets the event as a wxCommandEvent; this cast holds only because the queued
        // object is an FjGridCellRenderCommandEvent.
        auto& cell = static_cast<FjGridCellRenderCommandEvent&>(event);
        seen = &event;
        row = cell.GetRow();
        column = cell.GetColumn();
        type = cell.GetRenderType();
        percent = cell.GetInt();
    });
    // Made with new because QueueEvent takes over the event.
    auto* event = new FjGridCellRenderCommandEvent(wxEVT_REFRESH_CELL, kIdFileList);
    event->SetRow(7).SetColumn(4).SetRenderType(kRenderProgress);
    event->SetInt(42);
    list.QueueEvent(event);
    // Nothing is delivered before ProcessPendingEvents.
    EXPECT_EQ(seen, nullptr);
    list.ProcessPendingEvents();
    // The same address shows that the queue delivered the queued object itself, with its row,
    // column, type and percent intact.
    EXPECT_EQ(seen, event);
    EXPECT_EQ(row, 7);
    EXPECT_EQ(column, 4);
    EXPECT_EQ(type, kRenderProgress);
    EXPECT_EQ(percent, 42);
}

TEST(EventTypesTest, AreDistinct) {
    const wxEventType types[] = {wxEVT_ENABLE_CONVERT, wxEVT_DISABLE_CONVERT, wxEVT_START_CLICKED,
                                 wxEVT_REFRESH_CELL,   wxEVT_CHANGE_CELL_VALUE, wxEVT_DISABLE_BUTTON,
                                 wxEVT_ENABLE_BUTTON,  wxEVT_CHECK_FOR_UPDATE, wxEVT_MENU_SELECT_ALL};
    // Each pair is compared once, giving 36 comparisons for the 9 types.
    for (size_t i = 0; i < std::size(types); ++i)
        for (size_t j = i + 1; j < std::size(types); ++j) EXPECT_NE(types[i], types[j]);
}

}  // namespace
