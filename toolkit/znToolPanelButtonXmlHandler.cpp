// The resource handler that turns the tool panels' "wxBitmapButton" objects into picture buttons.
#include "toolkit/znToolPanelButtonXmlHandler.h"

#include <wx/artprov.h>

#include <algorithm>
#include <cmath>

#include "toolkit/awxButton.h"
#include "toolkit/awxRadioButton.h"
#include "toolkit/wxBitmapButtonEx.h"

// Both handlers claim the resource class "wxBitmapButton" and differ in what they build. The first
// goes by id: its constructor turns the two name tables into id sets, and DoCreateResource looks
// the object's id up in them to choose the button class. For an id outside the picture set it
// loads the state bitmaps itself; the second handler leaves every object to the base's
// CreatePictureButton.
wxIMPLEMENT_DYNAMIC_CLASS(znToolPanelButtonXmlHandler, wxXmlResourceHandler);
wxIMPLEMENT_DYNAMIC_CLASS(wxBitmapButtonExXmlHandler, wxXmlResourceHandler);

namespace {

const wchar_t* const kPictureIds[] = {
    L"wxID_BUTTON_CLOSE", L"wxID_BUTTON_DETACH", L"wxID_BUTTON_EXPAND",
    L"wxID_PVD_LOCKED",   L"wxID_PVD_BEGINNING", L"wxID_PVD_END",
    L"wxID_PVD_PAUSE",    L"wxID_PVD_PLAY",      L"wxID_PVD_STOP",
};
const wchar_t* const kModeIds[] = {
    L"DRAW_CIRCLE_MODE",      L"DRAW_EXPRESSION_MODE",     L"DRAW_EXPRESSION_ANNOTATION_MODE",
    L"DRAW_FUNCTION",         L"DRAW_LINE_INFINITE_MODE",  L"DRAW_LINE_SEGMENT_MODE",
    L"DRAW_LINE_VECTOR_MODE", L"DRAW_PICTURE_MODE",        L"DRAW_POINT_MODE",
    L"DRAW_POLYGON_MODE",     L"DRAW_TEXT_MODE",           L"EDIT_SELECT_MODE",
    L"DRAW_ELLIPSE_MODE",     L"DRAW_PARABOLA_MODE",       L"DRAW_HYPERBOLA_MODE",
    L"DRAW_ENVELOPE_MODE",    L"DRAW_CURVE_APPROXIMATION", L"DRAW_ARC",
    L"DRAW_NGON_MODE",        L"DRAW_PLOT_MODE",           L"DRAW_TABLE_MODE",
};

}  // namespace

znToolPanelButtonXmlHandler::znToolPanelButtonXmlHandler() {
  // GetXRCID keeps one number for a name throughout the run, so these ids match what GetID returns
  // for an object of that name.
  for (const wchar_t* name : kPictureIds) pictureIds_.insert(wxXmlResource::GetXRCID(name));
  for (const wchar_t* name : kModeIds) modeIds_.insert(wxXmlResource::GetXRCID(name));
  AddButtonStyles();
}

bool znToolPanelButtonXmlHandler::CanHandle(wxXmlNode* node) {
  return IsEnabled() && IsOfClass(node, L"wxBitmapButton");
}

wxImage znToolPanelButtonXmlHandler::Greyed(const wxImage& source) {
  // Assigned wxImage objects share their pixels, so without a deep copy the writes below would
  // change the caller's image too.
  wxImage image = source.Copy();
  unsigned char* rgb = image.GetData();
  const int pixels = image.GetWidth() * image.GetHeight();
  for (int i = 0; i < pixels; ++i) {
    const double r = rgb[3 * i], g = rgb[3 * i + 1], b = rgb[3 * i + 2];
    const int v = std::min(255, static_cast<int>(std::sqrt(r * r + g * g + b * b)));
    // Black has length 0 and becomes 96; white has length 441, cut to 255, and becomes 223. The
    // range shrinks to half its width around 192.
    const int grey = std::clamp(static_cast<int>((192 - v) * 0.5 + v), 0, 255);
    rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = static_cast<unsigned char>(grey);
  }
  return image;
}

wxObject* znToolPanelButtonXmlHandler::DoCreateResource() {
  const int id = GetID();
  if (IsPictureButtonId(id)) return CreatePictureButton();
  wxBitmap bitmaps[4];
  const wchar_t* const kStates[] = {L"bitmap", L"focus", L"selected", L"disabled"};
  for (int i = 0; i < 4; ++i) {
    // A state whose property is absent or whose picture fails to load keeps an invalid bitmap,
    // which the steps below test with IsOk.
    if (!HasValue(kStates[i])) continue;
    const wxBitmap loaded = GetBitmap(kStates[i], wxART_OTHER);
    if (loaded.IsOk()) bitmaps[i] = loaded;
  }
  if (!bitmaps[3].IsOk() && bitmaps[0].IsOk())
    bitmaps[3] = wxBitmap(Greyed(bitmaps[0].ConvertToImage()));
  wxSize size = HasValue(L"size") ? GetSize() : wxDefaultSize;
  // A 20 by 20 picture without a "size" property gives a 24 by 24 button; with neither, the
  // default size is passed on.
  if (!HasValue(L"size") && bitmaps[0].IsOk())
    size = wxSize(bitmaps[0].GetWidth() + 4, bitmaps[0].GetHeight() + 4);
  awxButton* button = IsModeButtonId(id) ? new awxRadioButton : new awxButton;
  button->Create(GetParentAsWindow(), id, GetPosition(), size, bitmaps[0], bitmaps[1], bitmaps[2],
                 bitmaps[3]);
  SetupWindow(button);
  return button;
}

wxBitmapButtonExXmlHandler::wxBitmapButtonExXmlHandler() {
  AddButtonStyles();
}

bool wxBitmapButtonExXmlHandler::CanHandle(wxXmlNode* node) {
  return IsEnabled() && IsOfClass(node, L"wxBitmapButton");
}

wxObject* wxBitmapButtonExXmlHandler::DoCreateResource() {
  return CreatePictureButton();
}
