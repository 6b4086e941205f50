// Placeholder until the settings pane lands: creates the panel only.
#include "window/main/wz_competence_pane.h"

WzCompetencePane::WzCompetencePane() = default;

WzCompetencePane::WzCompetencePane(wxBitmap* background, wxWindow* parent, int id, const wxPoint& pos,
                                   const wxSize& size, long style)
    : m_background(background) {
    Create(background, parent, id, pos, size, style);
}

WzCompetencePane::~WzCompetencePane() { delete m_background; }

bool WzCompetencePane::Create(wxBitmap*, wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                              long style) {
    return wxPanel::Create(parent, id, pos, size, style, "panel");
}

WzCompetencePane* WzCompetencePane::SetBackground(wxBitmap* background) {
    m_background = background;
    return this;
}

WzCompetencePane* WzCompetencePane::SetDefaultPdfPermitInfo() {
    m_permitInfo = PdfPermitInfoStruct();
    m_userPasswordBoxStatus = m_ownerPasswordBoxStatus = false;
    return this;
}
