// The Draw tool panel and its mode buttons.
#include "app/znToolPanelDrawing.h"

#include <wx/xrc/xmlres.h>

#include "toolkit/awxRadioButton.h"

namespace znToolPanelDrawing_cpp {

// The members of the radio group. Each button named in kModeButtons also has to stand here, or
// PressById would look for a button that never joined the group; a new mode button therefore needs
// an entry in both tables.
constexpr const char* kButtons[] = {
    "DRAW_CIRCLE_MODE",
    "DRAW_EXPRESSION_MODE",
    "DRAW_FUNCTION",
    "DRAW_LINE_INFINITE_MODE",
    "DRAW_LINE_SEGMENT_MODE",
    "DRAW_LINE_VECTOR_MODE",
    "DRAW_PICTURE_MODE",
    "DRAW_POINT_MODE",
    "DRAW_POLYGON_MODE",
    "DRAW_ELLIPSE_MODE",
    "DRAW_PARABOLA_MODE",
    "DRAW_HYPERBOLA_MODE",
    "DRAW_ENVELOPE_MODE",
    "DRAW_TEXT_MODE",
    "DRAW_CURVE_APPROXIMATION",
    "DRAW_ARC",
    "DRAW_NGON_MODE",
    "EDIT_SELECT_MODE",
    "DRAW_TABLE_MODE",
    "DRAW_PLOT_MODE",
};

struct ModeButton {
  int mode;
  const char* button;
};

// The numbers are those the interaction modes report about themselves.
constexpr ModeButton kModeButtons[] = {
    {0, "EDIT_SELECT_MODE"},
    {4, "DRAW_POINT_MODE"},
    {5, "DRAW_LINE_SEGMENT_MODE"},
    {6, "DRAW_LINE_INFINITE_MODE"},
    {7, "DRAW_POLYGON_MODE"},
    {8, "DRAW_LINE_VECTOR_MODE"},
    {9, "DRAW_CIRCLE_MODE"},
    {10, "DRAW_ELLIPSE_MODE"},
    {11, "DRAW_HYPERBOLA_MODE"},
    {12, "DRAW_PARABOLA_MODE"},
    {13, "DRAW_CURVE_APPROXIMATION"},
    {14, "DRAW_ENVELOPE_MODE"},
    {23, "DRAW_TEXT_MODE"},
    {24, "DRAW_EXPRESSION_MODE"},
    {31, "DRAW_FUNCTION"},
    {32, "DRAW_PICTURE_MODE"},
    {33, "DRAW_PLOT_MODE"},
    {34, "DRAW_TABLE_MODE"},
    {37, "DRAW_ARC"},
    {39, "DRAW_NGON_MODE"},
};

}  // namespace znToolPanelDrawing_cpp

znToolPanelDrawing::~znToolPanelDrawing() {
  if (group_) group_->Destroy();
}

// The mode numbers have gaps, so the table is searched, not indexed: 9 gives "DRAW_CIRCLE_MODE"
// and 15 gives null. The text returned is a literal and needs no freeing.
const char* znToolPanelDrawing::ButtonOfMode(int mode) {
  for (const auto& row : znToolPanelDrawing_cpp::kModeButtons)
    if (row.mode == mode) return row.button;
  return nullptr;
}

void znToolPanelDrawing::CreateControls() {
  group_ = new awxRadioButtonBox(this);
  for (const char* name : znToolPanelDrawing_cpp::kButtons) RegisterButton(group_, name);
  // Pressed after the loop, since the button must have joined the group first. The panel thus
  // starts out showing the select mode.
  group_->PressById(wxXmlResource::GetXRCID("EDIT_SELECT_MODE"));
}

int znToolPanelDrawing::SetState(const znToolPanelState& state) {
  if (!group_) return 0;
  if (state.kind == 0) group_->ReleaseAll();
  if (state.kind == 1) {
    // A mode without a row releases every button. Mode 25, which the Annotate panel shows, is such
    // a case, so no drawing button stays pressed beside it when both panels receive the same
    // state.
    const char* button = ButtonOfMode(state.value);
    if (button)
      group_->PressById(wxXmlResource::GetXRCID(button));
    else
      group_->ReleaseAll();
  }
  return 0;
}
