// Zooming the view and scaling the geometry: the steps, fit, page and selection commands and
// the zoom buttons, which do either as the modifier keys choose.
#include <wx/aui/auibar.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cmath>

#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocEvents.h"
#include "render/geometry/znViewGeometry.h"
#include "view/modes/znZoomSelectMode.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znViewFrame.h"

namespace znDrawViewZoom_cpp {

// The margin the fit and page commands leave around what they show.
constexpr double kFitMargin = 1.1;
// A figure no larger than this in both directions (millimetres) is not zoomed to.
constexpr double kSmallestFit = 15;

// One toolbar button with the two commands it can stand for. IsMoveGeometry() selects the column,
// both for the command that runs and for the tip that is shown.
struct ZoomButtonRow {
  const char* command;
  const char* zoomCommand;
  const char* scaleCommand;
  const char* zoomTip;
  const char* scaleTip;
};

// The tips are untranslated keys, because a constant table cannot hold translated text;
// OnUpdateZoomButton translates them when it shows them.
constexpr ZoomButtonRow kZoomButtons[] = {
    {"VIEW_BUTTON_ZOOM_IN", "VIEW_ZOOM_IN", "GEOMETRY_SCALE_UP", "Zoom in", "Scale up"},
    {"VIEW_BUTTON_ZOOM_OUT", "VIEW_ZOOM_OUT", "GEOMETRY_SCALE_DOWN", "Zoom out", "Scale down"},
    {"VIEW_BUTTON_ZOOM_FIT", "VIEW_ZOOM_FIT", "GEOMETRY_SCALE_FIT", "Zoom to fit", "Scale to fit"},
    {"VIEW_BUTTON_ZOOM_PAGE", "VIEW_ZOOM_PAGE", "GEOMETRY_SCALE_PAGE", "Zoom to page",
     "Scale to page"},
    {"VIEW_BUTTON_ZOOM_SELECTION", "VIEW_ZOOM_SELECTION", "GEOMETRY_SCALE_SELECTION",
     "Zoom to selection", "Scale to selection"},
};

// Each name listed here is bound to OnZoomCommand, which needs a matching branch; a name without
// one would be bound and do nothing.
constexpr const char* kZoomCommands[] = {
    "VIEW_ZOOM_IN",        "VIEW_ZOOM_OUT",
    "VIEW_ZOOM_FIT",       "VIEW_ZOOM_PAGE",
    "VIEW_ZOOM_SELECTION", "GEOMETRY_SCALE_UP",
    "GEOMETRY_SCALE_DOWN", "GEOMETRY_SCALE_FIT",
    "GEOMETRY_SCALE_PAGE", "GEOMETRY_SCALE_SELECTION",
};

int Id(const char* name) {
  return wxXmlResource::GetXRCID(name);
}

// The rectangle grows about its centre: one 100 wide starting at x = 0 becomes, with factor 1.1,
// 110 wide starting at -5.
wxRect2DDouble Enlarged(const wxRect2DDouble& r, double factor) {
  const double w = r.m_width * factor, h = r.m_height * factor;
  return wxRect2DDouble(r.m_x + (r.m_width - w) / 2, r.m_y + (r.m_height - h) / 2, w, h);
}

s_point Centre(const wxRect2DDouble& r) {
  return s_point(r.m_x + r.m_width / 2, r.m_y + r.m_height / 2);
}

// The window's client rectangle in page coordinates, corner to corner.
wxRect2DDouble VisiblePageRect(const znViewGeometry& geometry, const wxSize& client) {
  const s_point a = geometry.DeviceToPage(wxPoint(0, 0));
  const s_point b = geometry.DeviceToPage(wxPoint(client.x - 1, client.y - 1));
  // The minimum and the absolute values give an upright rectangle with sizes that are not
  // negative, even where a page axis runs against the device axis.
  const double x = std::min(a.x.value, b.x.value), y = std::min(a.y.value, b.y.value);
  return wxRect2DDouble(x, y, std::fabs(b.x.value - a.x.value), std::fabs(b.y.value - a.y.value));
}

}  // namespace znDrawViewZoom_cpp

void znDrawView::BindViewCommands() {
  using namespace znDrawViewZoom_cpp;
  for (const char* name : kZoomCommands) {
    Bind(wxEVT_MENU, &znDrawView::OnZoomCommand, this, Id(name));
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateCommonCommand, this, Id(name));
  }
  for (const ZoomButtonRow& button : kZoomButtons) {
    Bind(wxEVT_MENU, &znDrawView::OnZoomButtonCommand, this, Id(button.command));
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateZoomButton, this, Id(button.command));
  }
  // Each toggle carries its own update handler, since most of them also show a check mark or
  // depend on the selection. The grid cycle and the markup switch have no single state to show and
  // take the common one.
  const struct {
    const char* name;
    void (znDrawView::*command)(wxCommandEvent&);
    void (znDrawView::*update)(wxUpdateUIEvent&);
  } toggles[] = {
      {"VIEW_AXES", &znDrawView::OnViewAxesCommand, &znDrawView::OnUpdateViewAxes},
      {"VIEW_GRID", &znDrawView::OnViewGridCommand, &znDrawView::OnUpdateViewGrid},
      {"VIEW_TOGGLE_GRID", &znDrawView::OnToggleGridCommand, &znDrawView::OnUpdateCommonCommand},
      {"VIEW_PAGE_BOUNDARIES", &znDrawView::OnPageBoundariesCommand,
       &znDrawView::OnUpdatePageBoundaries},
      {"VIEW_HIDE", &znDrawView::OnHideCommand, &znDrawView::OnUpdateHide},
      {"VIEW_SHOW", &znDrawView::OnShowCommand, &znDrawView::OnUpdateShow},
      {"VIEW_TOGGLE_MARKUP", &znDrawView::OnToggleMarkupCommand,
       &znDrawView::OnUpdateCommonCommand},
      {"VIEW_OUTPUT", &znDrawView::OnOutputCommand, &znDrawView::OnUpdateOutput},
  };
  for (const auto& toggle : toggles) {
    Bind(wxEVT_MENU, toggle.command, this, Id(toggle.name));
    Bind(wxEVT_UPDATE_UI, toggle.update, this, Id(toggle.name));
  }
  Bind(QUIRELLE_EVT_DOC_TRANSFORM, &znDrawView::OnModelTransformed, this);
}

bool znDrawView::GetPageWidth(int& width) {
  wxRect pageRect, printable;
  // On false the caller's width is left as it was.
  if (!GetPageRects(pageRect, printable)) return false;
  width = pageRect.width;
  return true;
}

bool znDrawView::ZoomStep(bool in) {
  znViewGeometry* geometry = GetGeometry();
  int width = 0;
  if (!geometry || !GetDoc() || !GetPageWidth(width)) return false;
  // The limits are tested before the step and not after it, so a page just under kMaxPageWidth can
  // still be enlarged once more.
  if (in ? width >= kMaxPageWidth : width <= 2) return false;
  if (in)
    geometry->ZoomIn();
  else
    geometry->ZoomOut();
  UpdateScrollbars();
  OnUpdate(nullptr, nullptr);
  // Zooming marks the document modified but opens no undo step, in contrast to ScaleGeometryStep,
  // which changes the geometry and its attachments.
  GetDoc()->Modify(true);
  return true;
}

bool znDrawView::ScaleGeometryStep(bool up) {
  znViewGeometry* geometry = GetGeometry();
  znDoc* document = GetDoc();
  if (!geometry || !document || !canvas) return false;
  // Tested ahead of the undo object, so a step the geometry refuses never opens one.
  if (up ? !geometry->CanScaleUp() : !geometry->CanScaleDown()) return false;
  znDocUndo undo(document, up ? wxGetTranslation("Scale Geometry Up")
                              : wxGetTranslation("Scale Geometry Down"));
  const wxSize client = canvas->GetClientSize();
  const wxPoint centre(client.x / 2, client.y / 2);
  // Both readings must precede the scaling: the model point tells what lies under the window
  // centre, the page point where it has to end up.
  const s_point pageCentre = geometry->DeviceToPage(centre);
  const s_point modelCentre = geometry->DeviceToModel(centre);
  const double before = geometry->GetModelScale();
  if (up)
    geometry->ScaleModelUp();
  else
    geometry->ScaleModelDown();
  // Needs the old scale as well as the new one, since attachments are scaled by their quotient:
  // going from 2 to 4 multiplies offsets in model units by 0.5, which keeps their distance on the
  // page.
  AdjustAttachedItemsForScale(before, geometry->GetModelScale());
  // The model point under the window centre stays there.
  geometry->Pan(pageCentre - geometry->ModelToPage(modelCentre));
  document->Modify(true);
  undo.discard = 0;
  UpdateScrollbars();
  OnUpdate(nullptr, nullptr);
  return true;
}

bool znDrawView::ZoomToPageRect(const wxRect2DDouble& r) {
  using namespace znDrawViewZoom_cpp;
  znViewGeometry* geometry = GetGeometry();
  // Written as a negated comparison so that a NaN size is refused too; a test for <= 0 would let
  // it through.
  if (!(r.m_width > 0) || !(r.m_height > 0) || !geometry || !canvas) return false;
  const wxSize client = canvas->GetClientSize();
  if (client.x <= 0 || client.y <= 0) return false;
  // The rectangle's centre is brought to the middle of the window before the zoom. The shift is
  // kept so that it can be taken back if the zoom fails.
  const s_vector shift = geometry->GetWindowCentreInPage() - Centre(r);
  geometry->Pan(shift);
  // The rectangle's size on the device without the pan; the smaller ratio keeps all of it
  // inside, however wide or high it is.
  const s_vector size = geometry->GetPageToDevice().apply_linear(s_vector(r.m_width, r.m_height));
  // With a window of 800 by 600 and a rectangle that measures 400 by 200 on the device, the ratios
  // are 2 and 3; the factor 2 makes it 800 by 400, which still fits.
  const double factor =
      std::min(client.x / std::fabs(size.x.value), client.y / std::fabs(size.y.value));
  // A rectangle that shrinks to nothing on the device gives a division by zero and an infinite
  // factor, which ends here.
  bool zoomed = std::isfinite(factor) && factor > 0;
  if (zoomed) {
    geometry->Zoom(factor);
    int width = 0;
    // The new page width is known only once the zoom is done, so it is tried first and reversed
    // with the reciprocal factor if the page has become too wide.
    if (GetPageWidth(width) && width > kMaxPageWidth) {
      geometry->Zoom(1 / factor);
      zoomed = false;
    }
  }
  // Together with the reversed zoom this returns the view to where it was, so a refused request
  // does not move the figure.
  if (!zoomed) geometry->Pan(-shift);
  UpdateScrollbars();
  OnUpdate(nullptr, nullptr);
  return zoomed;
}

bool znDrawView::ScaleGeometryToPageRect(const wxRect2DDouble& r) {
  using namespace znDrawViewZoom_cpp;
  znViewGeometry* geometry = GetGeometry();
  if (!geometry || !canvas || !(r.m_width > 0) || !(r.m_height > 0)) return false;
  const wxSize client = canvas->GetClientSize();
  if (client.x <= 0 || client.y <= 0) return false;
  const wxRect2DDouble visible = VisiblePageRect(*geometry, client);
  // If the window shows 200 by 150 of the page and the rectangle is 100 by 50, the ratios are 3
  // and 2, and the smaller keeps the whole rectangle visible.
  const double factor = std::min(visible.m_height / r.m_height, visible.m_width / r.m_width);
  // Taken under the old scale. Scaling moves this model point on the page, and the pan below
  // brings it to the centre of the window.
  const s_point model = geometry->PageToModel(Centre(r));
  // Both axes are multiplied by the same factor, so a figure with different x and y scales keeps
  // their proportion.
  if (!(factor > 0) || !geometry->SetModelScale(geometry->GetModelScaleX() * factor,
                                                geometry->GetModelScaleY() * factor))
    return false;
  geometry->Pan(Centre(visible) - geometry->ModelToPage(model));
  // No undo step, Modify or redraw happens here; ScaleGeometryToFit wraps the call with them, and
  // another caller has to do the same.
  AdjustAttachedItemsForFactor(factor);
  return true;
}

bool znDrawView::ZoomToFit() {
  using namespace znDrawViewZoom_cpp;
  if (!GetGeometry() || !canvas || !GetDoc()) return false;
  const wxRect2DDouble extent = GetFigurePageExtent();
  if (!(extent.m_width > 0) || !(extent.m_height > 0)) return false;
  // Both directions must be small for the refusal: an extent of 10 by 40 is still fitted.
  if (extent.m_width <= kSmallestFit && extent.m_height <= kSmallestFit) return false;
  // A page zoom enlarges every point, line and label with the figure (a small figure's points
  // came out many times their size): the figure is fitted by its scale instead, so its marks
  // keep their size on the screen.
  return ScaleGeometryToFit();
}

bool znDrawView::ZoomToPage() {
  using namespace znDrawViewZoom_cpp;
  znDoc* document = GetDoc();
  if (!GetGeometry() || !document) return false;
  const wxSize paper = document->pageSetup.GetOrientedPaperSize();
  // The paper lies at the page origin, and the enlarged rectangle leaves a strip around it, so the
  // paper's edges stay visible.
  const bool zoomed = ZoomToPageRect(Enlarged(wxRect2DDouble(0, 0, paper.x, paper.y), kFitMargin));
  UpdateScrollbars();
  document->Modify(true);
  return zoomed;
}

bool znDrawView::ScaleGeometryToFit() {
  using namespace znDrawViewZoom_cpp;
  znDoc* document = GetDoc();
  if (!document) return false;
  // The returns below leave before discard is cleared, so the flag keeps its initial value unless
  // the scaling has succeeded.
  znDocUndo undo(document, wxGetTranslation("Scale Geometry To Fit"));
  const wxRect2DDouble extent = GetFigurePageExtent();
  if (!(extent.m_width > 0) || !(extent.m_height > 0)) return false;
  if (!ScaleGeometryToPageRect(Enlarged(extent, kFitMargin))) return false;
  document->Modify(true);
  UpdateScrollbars();
  OnUpdate(nullptr, nullptr);
  undo.discard = 0;
  return true;
}

bool znDrawView::ScaleGeometryToPage() {
  using namespace znDrawViewZoom_cpp;
  znDoc* document = GetDoc();
  znViewGeometry* geometry = GetGeometry();
  if (!geometry || !document) return false;
  const wxRect2DDouble extent = GetFigurePageExtent();
  if (!(extent.m_width > 0) || !(extent.m_height > 0)) return false;
  znDocUndo undo(document, wxGetTranslation("Scale Geometry To Page"));
  const wxSize paper = document->pageSetup.GetOrientedPaperSize();
  const wxRect2DDouble paperRect(0, 0, paper.x, paper.y);
  // The bare paper is used, without kFitMargin: for a paper of 210 by 297 and a figure of 70 by 50
  // the ratios are 3 and 5.94, so the figure is scaled by 3 and fills the width.
  const double factor =
      std::min(paperRect.m_width / extent.m_width, paperRect.m_height / extent.m_height);
  // The figure's centre is remembered as a model point before the scale changes, so that the pan
  // can put that same point on the centre of the paper.
  const s_point model = geometry->PageToModel(Centre(extent));
  if (!(factor > 0) || !geometry->SetModelScale(geometry->GetModelScaleX() * factor,
                                                geometry->GetModelScaleY() * factor))
    return false;
  geometry->Pan(Centre(paperRect) - geometry->ModelToPage(model));
  // Scaling placed the figure on the paper, but the paper may lie outside the window; this brings
  // it into view. The result is ignored because the new scale stands either way.
  ZoomToPage();
  AdjustAttachedItemsForFactor(factor);
  undo.discard = 0;
  UpdateScrollbars();
  document->Modify(true);
  return true;
}

void znDrawView::OnZoomCommand(wxCommandEvent& event) {
  const int id = event.GetId();
  using znDrawViewZoom_cpp::Id;
  // Resource ids are handed out at run time, so they cannot be the labels of a switch and are
  // compared one after another.
  if (id == Id("VIEW_ZOOM_IN")) {
    ZoomStep(true);
  } else if (id == Id("VIEW_ZOOM_OUT")) {
    ZoomStep(false);
  } else if (id == Id("VIEW_ZOOM_FIT")) {
    ZoomToFit();
  } else if (id == Id("VIEW_ZOOM_PAGE")) {
    ZoomToPage();
  } else if (id == Id("GEOMETRY_SCALE_UP")) {
    ScaleGeometryStep(true);
  } else if (id == Id("GEOMETRY_SCALE_DOWN")) {
    ScaleGeometryStep(false);
  } else if (id == Id("GEOMETRY_SCALE_FIT")) {
    ScaleGeometryToFit();
  } else if (id == Id("GEOMETRY_SCALE_PAGE")) {
    ScaleGeometryToPage();
  } else if (id == Id("VIEW_ZOOM_SELECTION") || id == Id("GEOMETRY_SCALE_SELECTION")) {
    const bool scale = id == Id("GEOMETRY_SCALE_SELECTION");
    // A maker, if one is set, takes the place of the built-in mode. It may return null, and then
    // no mode is pushed.
    if (ModeHandle mode = zoomSelectModeMaker ? zoomSelectModeMaker(scale)
                                              : std::make_shared<znZoomSelectMode>(this, scale))
      PushMode(mode);
  }
}

void znDrawView::OnZoomButtonCommand(wxCommandEvent& event) {
  using namespace znDrawViewZoom_cpp;
  for (const ZoomButtonRow& button : kZoomButtons) {
    if (event.GetId() != Id(button.command)) continue;
    // The button is turned into the menu command it stands for and passed straight to
    // OnZoomCommand, so button and menu run the same branch. The choice is made at the moment of
    // the click.
    wxCommandEvent command(wxEVT_MENU,
                           Id(IsMoveGeometry() ? button.scaleCommand : button.zoomCommand));
    OnZoomCommand(command);
    if (event.GetId() == Id("VIEW_BUTTON_ZOOM_SELECTION")) UpdateScrollbars();
    return;
  }
}

void znDrawView::OnUpdateZoomButton(wxUpdateUIEvent& event) {
  using namespace znDrawViewZoom_cpp;
  for (const ZoomButtonRow& button : kZoomButtons) {
    if (event.GetId() != Id(button.command)) continue;
    // Chosen anew at each update, so the tip changes along with IsMoveGeometry() and names what a
    // click would do now.
    const wxString tip =
        IsMoveGeometry() ? wxGetTranslation(button.scaleTip) : wxGetTranslation(button.zoomTip);
    // The event can come from something other than this kind of toolbar; the cast then gives null
    // and only the tip is skipped, while enabling below still happens.
    if (auto* bar = wxDynamicCast(event.GetEventObject(), wxAuiToolBar))
      if (bar->FindTool(event.GetId())) bar->SetToolShortHelp(event.GetId(), tip);
  }
  event.Enable(!conflictLock);
}
