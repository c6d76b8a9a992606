// The drawing view's own state in its figure document: the draw_view writer, the reading
// entries and the setters the reader applies through.
#include <wx/docview.h>

#include <cmath>

#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/wxXmlOutputStream.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znDrawViewXmlParser.h"

namespace znDrawViewState_cpp {

namespace xml = znDocXml;

// "#RRGGBB", upper case.
wxString HtmlColour(const wxColour& colour) {
  // An unset colour is written as black, so the attribute still holds a well-formed value.
  return colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX).Upper() : wxString("#000000");
}

void WriteGrid(wxXmlOutputStream& out, bool major, const znDisplayProperties& grid, int category) {
  out.BeginElement(xml::grid::tag);
  out.WriteAttribute(xml::grid::major, major ? 1 : 0);
  out.WriteAttribute(xml::grid::color, HtmlColour(grid.GetLineColour(category)));
  out.WriteAttribute(xml::grid::width, grid.GetLineWidth(category));
  out.WriteAttribute(xml::grid::style, grid.GetLineStyle(category));
  // Subdivisions belong to the minor grid alone; SetGridStyle ignores them for the major one in
  // the same way.
  if (!major) out.WriteAttribute(xml::grid::subdivisions, grid.GetAxisSubdivisions(category));
  out.EndElement();
}

}  // namespace znDrawViewState_cpp

// Writes origin, scales and visibility, then the background and both grids, and last the pan and
// zoom if `save` is set. Without a geometry the draw_view element is still written, but empty.
// Elements nest by call order, so each BeginElement needs its EndElement on the same path.
void znDrawView::WriteViewState(wxXmlOutputStream& out, bool save) {
  using namespace znDrawViewState_cpp;
  out.WriteBanner("draw view", "*", 3);
  out.BeginElement(xml::draw_view::tag);
  if (znViewGeometry* geometry = GetGeometry()) {
    out.BeginElement(xml::geometry::tag);
    const s_point origin = geometry->GetModelOrigin();
    out.WriteAttribute(xml::geometry::originx, origin.x.value);
    out.WriteAttribute(xml::geometry::originy, origin.y.value);
    const double sx = geometry->GetModelScaleX(), sy = geometry->GetModelScaleY();
    // Equal scales go out as one attribute. Otherwise both are written, the second without its
    // sign: 2 and -3 become scalex 2 and scaley 3.
    if (sx == sy) {
      out.WriteAttribute(xml::geometry::scale, sx);
    } else {
      out.WriteAttribute(xml::geometry::scalex, sx);
      out.WriteAttribute(xml::geometry::scaley, std::fabs(sy));
    }
    out.WriteAttribute(xml::geometry::axes_visible, AxesVisible() ? 1 : 0);
    out.WriteAttribute(xml::geometry::grid_visible,
                       majorGridProperties.GetVisible(kMajorGridCategory) ? 1 : 0);
    out.EndElement();

    out.BeginElement(xml::style::tag);
    // Mid(1) drops the leading hash, so white is written as FFFFFF here, while the grid colours
    // keep theirs as #FFFFFF.
    out.WriteAttribute(xml::style::background_color,
                       HtmlColour(backgroundProperties.GetFillColour(kBackgroundCategory)).Mid(1));
    out.WriteAttribute(xml::style::background_transparency,
                       backgroundProperties.GetTransparency(kBackgroundCategory));
    WriteGrid(out, true, majorGridProperties, kMajorGridCategory);
    WriteGrid(out, false, minorGridProperties, kMinorGridCategory);
    out.EndElement();

    if (save) {
      out.BeginElement(xml::display::tag);
      // The page's whole offset as kept, not read back from the page map: what was read is
      // written again.
      const s_vector pan = geometry->GetPageOffset();
      out.WriteAttribute(xml::display::panx, pan.x.value);
      out.WriteAttribute(xml::display::pany, pan.y.value);
      out.WriteAttribute(xml::display::zoom, geometry->ScaleToDevice().value);
      out.EndElement();
    }
  }
  out.EndElement();
}

// The parser gets this view to apply what it reads. ApplyDocumentIdentity runs after a failed
// parse too, and the return value reports the parse alone.
bool znDrawView::ReadViewState(const void* bytes, std::size_t count) {
  znDrawViewXmlParser parser(this);
  const bool parsed = parser.ParseBuffer(bytes, count);
  parser.ApplyDocumentIdentity();
  return parsed;
}

bool znDrawView::ReadViewStateFile(const std::filesystem::path& path) {
  // The XML layer reads the file's bytes itself: a name is only ever a local path.
  znDrawViewXmlParser parser(this);
  const bool parsed = parser.ParseFile(path);
  parser.ApplyDocumentIdentity();
  return parsed;
}

// The setters below pass their `refresh` flag here, so a caller with several changes can pass
// false and repaint once at the end.
void znDrawView::RefreshViewState(bool refresh) {
  if (!refresh) return;
  if (wxDocument* document = GetDocument()) document->UpdateAllViews();
  if (canvas) canvas->Refresh(false);
}

void znDrawView::SetModelOrigin(const s_point& pagePoint, bool refresh) {
  znViewGeometry* geometry = GetGeometry();
  if (!geometry) return;
  geometry->SetModelOrigin(pagePoint);
  RefreshViewState(refresh);
}

// Returns false when there is no geometry or the geometry refuses the scales; nothing is repainted
// then.
bool znDrawView::SetModelScale(double sx, double sy, bool refresh) {
  znViewGeometry* geometry = GetGeometry();
  if (!geometry || !geometry->SetModelScale(sx, sy)) return false;
  RefreshViewState(refresh);
  return true;
}

void znDrawView::SetZoomAndPan(double zoom, const s_vector& pan, bool refresh) {
  znViewGeometry* geometry = GetGeometry();
  // The form !(zoom > 0) also turns away NaN, for which the comparison is false, along with 0 and
  // negative values. Infinity passes it and needs the second test.
  if (!geometry || !(zoom > 0) || !std::isfinite(zoom)) return;
  geometry->SetZoomAndPageOffset(zoom, pan);
  RefreshViewState(refresh);
}

// Unlike the other setters this one takes no `refresh`: it marks the grid dirty and leaves the
// repaint to the caller.
void znDrawView::SetGridStyle(bool major, const wxColour& colour, int style, int width,
                              int subdivisions) {
  // A reference, so the changes below go into the view's own record, the same one WriteViewState
  // writes out.
  znDisplayProperties& grid = major ? majorGridProperties : minorGridProperties;
  // A colour the file spells wrongly leaves the record's own.
  if (colour.IsOk()) grid.SetLineColour(colour);
  grid.SetLineStyle(style);
  grid.SetLineWidth(width);
  if (!major) grid.SetAxisSubdivisions(subdivisions);
  gridDirty = true;
}
