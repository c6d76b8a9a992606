// The SVG export context: every drawing call becomes one element, styled by the group before it.
#include "render/drawing/tqSVGFileDCImpl.h"

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <charconv>
#include <cmath>
#include <cstdio>

#include "toolkit/Base64Codec.h"

namespace tqSVGFileDCImpl_detail {

// Turns wx drawing calls into SVG text written to a file it owns or a stream the caller keeps. The
// head opens a style group; changes of pen, brush or mapping only set a flag, and the next drawing
// call closes the open group and starts one with the current state before writing its element. One
// such group is therefore open from the head until Finish closes it and the document. Output
// passes through WriteText, which does nothing without a stream and takes ok_ from the stream's
// state.
std::string Int(long value) {
  return std::to_string(value);
}

std::string Utf8(const wxString& text) {
  return text.utf8_string();
}

// The characters XML reserves, as their predefined entities.
std::string Escaped(const wxString& text) {
  // Going byte by byte is fine in UTF-8, whose multibyte sequences contain no ASCII bytes. Quotes
  // are replaced as well because the font face goes into an attribute.
  std::string out;
  for (char c : Utf8(text)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string ColourText(const wxColour& colour) {
  // Room for the hash, six hex digits and the terminator: (255, 128, 0) gives #FF8000. Alpha does
  // not fit here and is written as an opacity.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue());
  return text;
}

// Maps 0 to 255 onto 0 to 1; alpha 128 is written as 0.50.
double Opacity(const wxColour& colour) {
  return colour.Alpha() == 255 ? 1.0 : colour.Alpha() / 255.0;
}

std::string PenStyleText(const wxColour& colour, int style) {
  std::string text = "stroke:" + ColourText(colour) + "; ";
  if (style == wxPENSTYLE_SOLID)
    text += "stroke-opacity:" + tqSVGFileDCImpl::FormatNumber(Opacity(colour)) + "; ";
  else if (style == wxPENSTYLE_TRANSPARENT)
    text += "stroke-opacity:0.0; ";
  return text;
}

// A hatch style yields an empty string, so that it cannot override the pattern fill
// WriteStyleGroup has already written.
std::string BrushStyleText(const wxColour& colour, int style) {
  if (style == wxBRUSHSTYLE_SOLID)
    return "fill:" + ColourText(colour) + "; " +
           "fill-opacity:" + tqSVGFileDCImpl::FormatNumber(Opacity(colour)) + "; ";
  if (style == wxBRUSHSTYLE_TRANSPARENT)
    return "fill:" + ColourText(colour) + "; fill-opacity:0.0; ";
  return "";
}

// The ending of the pattern's group style and its lines, per hatch.
struct Hatch {
  int style;
  const char* ending;
  const char* lines;
};
// The paths are laid out for the 8 by 8 tile WriteStyleGroup declares. The backward diagonal's two
// pieces end at the middles of the tile's edges, so neighbouring tiles join into unbroken lines.
// Each ending also closes the style attribute and the tag that WriteStyleGroup leaves open.
const Hatch kHatches[] = {
    {wxBRUSHSTYLE_BDIAGONAL_HATCH, "stroke-width:1\">\n",
     "  <path d=\"M0,4 l4,-4\" />\n  <path d=\"M8,4 l-4,4\" />\n"},
    {wxBRUSHSTYLE_CROSSDIAG_HATCH, "\">\n",
     "  <path stroke-linecap=\"square\" d=\"M0,4 l4,-4 l4,4 l-4,4 l-4,-4\" />\n"},
    {wxBRUSHSTYLE_FDIAGONAL_HATCH, "stroke-width:1\">\n",
     "  <path d=\"M4,0 l4,4\" />\n  <path d=\"M4,8 l-4,-4\" />\n"},
    {wxBRUSHSTYLE_CROSS_HATCH, "\">\n",
     "  <path stroke-linecap=\"square\" d=\"M0.5,7.5 l0,-7 l7,0\" />\n"},
    {wxBRUSHSTYLE_HORIZONTAL_HATCH, "stroke-width:1\">\n", "  <path d=\"M0,0.5 l8,0\" />\n"},
    {wxBRUSHSTYLE_VERTICAL_HATCH, "stroke-width:1\">\n", "  <path d=\"M0.5,0 l0,8\" />\n"},
};

// Null means the brush is no hatch and needs no pattern.
const Hatch* HatchOf(int style) {
  for (const Hatch& hatch : kHatches)
    if (hatch.style == style) return &hatch;
  return nullptr;
}

std::string WeightName(const wxFont& font) {
  switch (font.GetWeight()) {
    case wxFONTWEIGHT_NORMAL: return "normal";
    case wxFONTWEIGHT_LIGHT: return "lighter";
    case wxFONTWEIGHT_BOLD: return "bold";
    // The toolkit's finer weights have CSS's numeric names.
    default: return Int(font.GetNumericWeight());
  }
}

std::string StyleName(const wxFont& font) {
  switch (font.GetStyle()) {
    case wxFONTSTYLE_NORMAL: return "normal";
    case wxFONTSTYLE_ITALIC: return "italic";
    case wxFONTSTYLE_SLANT: return "oblique";
    default: return "style error";
  }
}

// Angles of the two ends about the centre, the end's not below the start's; the large-arc flag.
int LargeArcFlag(double xc, double yc, double x1, double y1, double x2, double y2) {
  // The vertical difference is flipped because y grows downwards, so angles grow counterclockwise
  // on screen. From the right of the centre to its top is a quarter turn, flag 0; from the right
  // to the bottom is three quarters, flag 1.
  double a1 = std::atan2(yc - y1, x1 - xc);
  double a2 = std::atan2(yc - y2, x2 - xc);
  if (a1 < 0) a1 += 2 * M_PI;
  if (a2 < 0) a2 += 2 * M_PI;
  if (a2 < a1) a2 += 2 * M_PI;
  return a2 - a1 > M_PI ? 1 : 0;
}

}  // namespace tqSVGFileDCImpl_detail

using namespace tqSVGFileDCImpl_detail;

// to_chars ignores the locale, so the decimal separator is a point as SVG requires, even where the
// user's locale has a comma. 2.5 gives "2.50"; a value too long for the buffer gives "0.00".
std::string tqSVGFileDCImpl::FormatNumber(double value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  return result.ec == std::errc() ? std::string(text, result.ptr) : std::string("0.00");
}

tqSVGFileDCImpl::tqSVGFileDCImpl(wxDC* owner, const wxString& fileName, int width, int height,
                                 double dpi)
    : wxDCImpl(owner), fileName_(fileName), width_(width), height_(height), dpi_(dpi) {
  {
    // The caller reports a file that cannot be opened through IsOk, not the toolkit's box.
    wxLogNull quiet;
    auto file = std::make_unique<wxFileOutputStream>(fileName);
    // A stream that failed to open is dropped here, which leaves stream_ null, and Initialise then
    // sets ok_ to false and writes nothing.
    if (file->IsOk()) ownedStream_ = std::move(file);
  }
  stream_ = ownedStream_.get();
  // The title gets the file's name without its folders.
  Initialise(wxFileName(fileName).GetFullName());
}

tqSVGFileDCImpl::tqSVGFileDCImpl(wxDC* owner, wxOutputStream& stream, const wxString& title,
                                 int width, int height, double dpi)
    : wxDCImpl(owner),
      stream_(&stream),
      fileName_(title),
      width_(width),
      height_(height),
      dpi_(dpi) {
  // A stream that has already failed is treated like a file that did not open.
  if (!stream.IsOk()) stream_ = nullptr;
  Initialise(title);
}

void tqSVGFileDCImpl::Initialise(const wxString& title) {
  // Pixels per millimetre: 96 dpi gives about 3.78.
  m_mm_to_pix_x = m_mm_to_pix_y = dpi_ / 25.4;
  m_backgroundBrush = *wxTRANSPARENT_BRUSH;
  m_textForegroundColour = *wxBLACK;
  m_textBackgroundColour = *wxWHITE;
  m_colour = wxColourDisplay();
  m_pen = *wxBLACK_PEN;
  m_font = *wxNORMAL_FONT;
  m_brush = *wxWHITE_BRUSH;
  // Makes the first drawing call replace the head's default group with one for the actual pen and
  // brush.
  graphicsChanged_ = true;
  patternCount_ = 0;
  // Must be set before the head is written, since WriteText updates it from the stream.
  ok_ = stream_ != nullptr;
  if (ok_) WriteHead(title);
}

tqSVGFileDCImpl::~tqSVGFileDCImpl() {
  Finish();
}

// Runs once, from Close or from the destructor, whichever comes first; a second closing tag would
// spoil the document.
void tqSVGFileDCImpl::Finish() {
  if (finished_) return;
  finished_ = true;
  WriteText("</g> \n</svg> \n");
  if (ownedStream_) {
    wxLogNull quiet;
    // Buffered bytes may fail to reach the disk only on closing, so this result counts as well. A
    // caller's stream is left open.
    const bool closed = ownedStream_->Close();
    if (!closed) ok_ = false;
    ownedStream_.reset();
  }
  // Later drawing calls find no stream and write nothing.
  stream_ = nullptr;
}

void tqSVGFileDCImpl::WriteHead(const wxString& title) {
  std::string head = "<?xml version=\"1.0\" standalone=\"no\"?>\n";
  head += "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 20010904//EN\" \n";
  head += "\"http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd\"> \n";
  head +=
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" \n";
  // The size on paper is in centimetres while the viewBox is in pixels, so element coordinates are
  // pixels: 960 pixels at 96 dpi give 25.40cm.
  head += "    width=\"" + FormatNumber(width_ / dpi_ * 2.54) + "cm\" height=\"" +
          FormatNumber(height_ / dpi_ * 2.54) + "cm\" viewBox=\"0 0 " + Int(width_) + " " +
          Int(height_) + " \"> \n";
  head += "<title>SVG Picture created as " + Escaped(title) + " </title>\n";
  head += "<desc>Picture generated by wxSVG v0100 </desc>\n";
  // Left open on purpose: the first WriteStyleGroup or Finish closes it.
  head += "<g style=\"fill:black; stroke:black; stroke-width:1\">\n";
  WriteText(head);
}

void tqSVGFileDCImpl::WriteText(const std::string& text) {
  if (!stream_) return;
  // A failed write is answered through IsOk, not by the toolkit's message box.
  wxLogNull quiet;
  stream_->Write(text.data(), text.size());
  ok_ = stream_->IsOk();
}

void tqSVGFileDCImpl::ComputeScaleAndOrigin() {
  wxDCImpl::ComputeScaleAndOrigin();
  // The group's transform carries the mapping: a new mapping needs a new group.
  graphicsChanged_ = true;
}

// An invalid pen is ignored and the previous one stays. Nothing is written yet, so several changes
// between two elements cost a single group.
void tqSVGFileDCImpl::SetPen(const wxPen& pen) {
  if (!pen.IsOk()) return;
  m_pen = pen;
  graphicsChanged_ = true;
}

void tqSVGFileDCImpl::SetBrush(const wxBrush& brush) {
  if (!brush.IsOk()) return;
  m_brush = brush;
  graphicsChanged_ = true;
}

// Has to run before an element's text is written, or the element would land in the group with the
// old style.
void tqSVGFileDCImpl::BeginElement() {
  if (graphicsChanged_) WriteStyleGroup();
}

void tqSVGFileDCImpl::WriteStyleGroup() {
  // Closes the previous group first, so groups follow one another and no style or transform is
  // inherited from an earlier one.
  std::string group = "</g>\n";
  const Hatch* hatch = HatchOf(m_brush.GetStyle());
  if (hatch) {
    // A new number for each pattern keeps the ids unique within the document, also when the same
    // brush comes back.
    ++patternCount_;
    group += "<pattern id=\"Pattern_" + Int(patternCount_) +
             "\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"8\" height=\"8\">\n";
    group += " <g style=\"fill:none; " + PenStyleText(m_brush.GetColour(), wxPENSTYLE_SOLID) +
             hatch->ending + hatch->lines + " </g>\n</pattern>\n";
  }
  group += "<g style=\"";
  if (hatch) group += "fill:url(#Pattern_" + Int(patternCount_) + "); ";
  group += BrushStyleText(m_brush.GetColour(), m_brush.GetStyle());
  // The pen's dash lengths are in multiples of its width, SVG's in units: dashes 4 and 2 with
  // width 3 are written as 12,6.
  if (m_pen.GetStyle() == wxPENSTYLE_USER_DASH) {
    group += "stroke:" + ColourText(m_pen.GetColour()) + "; ";
    group += "stroke-opacity:" + FormatNumber(Opacity(m_pen.GetColour())) + "; ";
    group += "stroke-dasharray:";
    wxDash* dashes = nullptr;
    const int count = m_pen.GetDashes(&dashes);
    for (int i = 0; i < count && dashes; ++i)
      group += (i ? "," : "") + Int(static_cast<long>(dashes[i]) * m_pen.GetWidth());
    group += "; ";
  } else {
    group += PenStyleText(m_pen.GetColour(), m_pen.GetStyle());
  }
  switch (m_pen.GetCap()) {
    case wxCAP_PROJECTING: group += "stroke-linecap:square; "; break;
    case wxCAP_BUTT: group += "stroke-linecap:butt; "; break;
    default: group += "stroke-linecap:round; ";
  }
  switch (m_pen.GetJoin()) {
    case wxJOIN_BEVEL: group += "stroke-linejoin:bevel; "; break;
    case wxJOIN_MITER: group += "stroke-linejoin:miter; "; break;
    default: group += "stroke-linejoin:round; ";
  }
  // The same mapping from logical to device coordinates the screen's contexts apply.
  const double sx = m_scaleX * m_signX, sy = m_scaleY * m_signY;
  // SVG applies the scale before the translation, so the logical origin is scaled and taken off
  // the device origin. With scale 2, logical origin 10 and device origin 5 the translation is -15,
  // and logical 10 lands on 20 - 15 = 5. Elements can thus be written in logical coordinates.
  const double tx = m_deviceOriginX + m_deviceLocalOriginX - m_logicalOriginX * sx;
  const double ty = m_deviceOriginY + m_deviceLocalOriginY - m_logicalOriginY * sy;
  group += "stroke-width:" + Int(m_pen.GetWidth()) + "\" \n   transform=\"translate(" +
           FormatNumber(tx) + " " + FormatNumber(ty) + ") scale(" + FormatNumber(sx) + " " +
           FormatNumber(sy) + ")\">\n";
  WriteText(group);
  // Cleared only once the group is written; the elements that follow share it until the next
  // change.
  graphicsChanged_ = false;
}

void tqSVGFileDCImpl::DoGetSize(int* width, int* height) const {
  if (width) *width = width_;
  if (height) *height = height_;
}

void tqSVGFileDCImpl::DoGetSizeMM(int* width, int* height) const {
  // 960 pixels at 96 dpi are 254 mm.
  if (width) *width = static_cast<int>(std::lround(width_ / (dpi_ / 25.4)));
  if (height) *height = static_cast<int>(std::lround(height_ / (dpi_ / 25.4)));
}

wxSize tqSVGFileDCImpl::GetPPI() const {
  const int ppi = static_cast<int>(std::lround(dpi_));
  return wxSize(ppi, ppi);
}

// The export has no surface to measure text on, so the screen answers with the same font.
void tqSVGFileDCImpl::MeasureOnScreen(const wxString& text, const wxFont& font, wxCoord* w,
                                      wxCoord* h, wxCoord* descent, wxCoord* leading) const {
  wxScreenDC screen;
  screen.SetFont(font);
  screen.GetTextExtent(text, w, h, descent, leading);
}

wxCoord tqSVGFileDCImpl::GetCharHeight() const {
  wxScreenDC screen;
  screen.SetFont(m_font);
  return screen.GetCharHeight();
}

wxCoord tqSVGFileDCImpl::GetCharWidth() const {
  wxScreenDC screen;
  screen.SetFont(m_font);
  return screen.GetCharWidth();
}

void tqSVGFileDCImpl::DoGetTextExtent(const wxString& string, wxCoord* x, wxCoord* y,
                                      wxCoord* descent, wxCoord* externalLeading,
                                      const wxFont* theFont) const {
  // A missing or invalid font falls back to the context's current one.
  MeasureOnScreen(string, theFont && theFont->IsOk() ? *theFont : m_font, x, y, descent,
                  externalLeading);
}

void tqSVGFileDCImpl::DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) {
  BeginElement();
  if (ok_)
    WriteText("<path d=\"M" + Int(x1) + " " + Int(y1) + " L" + Int(x2) + " " + Int(y2) +
              "\" /> \n");
  // The bounds grow whether or not the line could be written.
  CalcBoundingBox(x1, y1);
  CalcBoundingBox(x2, y2);
}

void tqSVGFileDCImpl::DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) {
  // Each pair of neighbours becomes its own element: four points give three lines, and a single
  // point gives none.
  for (int i = 1; i < n; ++i)
    DoDrawLine(points[i - 1].x + xoffset, points[i - 1].y + yoffset, points[i].x + xoffset,
               points[i].y + yoffset);
}

void tqSVGFileDCImpl::DoDrawPoint(wxCoord x, wxCoord y) {
  // The style group must be up to date before the nested group opens. Otherwise DoDrawLine would
  // start a new one, and its leading closing tag would end the nested group instead.
  BeginElement();
  // A line of zero length shows as a dot only with round caps, whatever cap the pen has.
  WriteText("<g style = \"stroke-linecap:round;\" > \n");
  DoDrawLine(x, y, x, y);
  WriteText("</g>");
}

void tqSVGFileDCImpl::DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc,
                                wxCoord yc) {
  BeginElement();
  // Converted to double before multiplying, so large distances cannot overflow an int.
  const double r1 = std::sqrt(double(x1 - xc) * (x1 - xc) + double(y1 - yc) * (y1 - yc));
  const double r2 = std::sqrt(double(x2 - xc) * (x2 - xc) + double(y2 - yc) * (y2 - yc));
  // Whole coordinates rarely give two equal radii, so a small difference passes; a larger one
  // leaves a note in the document and the arc is still written.
  if (std::fabs(r1 - r2) > 3)
    WriteText("<!--- wxSVGFileDC::DoDrawArc Error in getting radii of circle --> \n");
  const int large = LargeArcFlag(xc, yc, x1, y1, x2, y2);
  // The sweep flag 0 runs the arc counterclockwise from the first point to the second, the
  // direction in which LargeArcFlag measures.
  if (ok_)
    WriteText("<path d=\"M" + Int(x1) + " " + Int(y1) + " A" + FormatNumber(r1) + " " +
              FormatNumber(r2) + " 0.0 " + Int(large) + " 0 " + Int(x2) + " " + Int(y2) + " " +
              " \" /> \n");
}

void tqSVGFileDCImpl::DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double sa,
                                        double ea) {
  BeginElement();
  // The halves are whole numbers: x 10 and w 21 give a radius of 10 and a centre of 20.
  const double rx = w / 2, ry = h / 2;
  const double xc = x + rx, yc = y + ry;
  // Angles are in degrees, counterclockwise from the right; the sine is subtracted as y grows
  // downwards, so 90 is the top.
  const double xs = xc + rx * std::cos(sa * M_PI / 180), ys = yc - ry * std::sin(sa * M_PI / 180);
  const double xe = xc + rx * std::cos(ea * M_PI / 180), ye = yc - ry * std::sin(ea * M_PI / 180);
  const int large = LargeArcFlag(xc, yc, xs, ys, xe, ye);
  auto t = [](double v) { return Int(static_cast<long>(v)); };
  // The path goes on to the centre and closes, so the fill covers a pie slice. Coordinates are cut
  // to whole units.
  if (ok_)
    WriteText("<path d=\"M" + t(xs) + " " + t(ys) + " A" + t(rx) + " " + t(ry) + " 0.0 " +
              Int(large) + " 0  " + t(xe) + " " + t(ye) + " L " + t(xc) + " " + t(yc) + " z " +
              " \" /> \n");
}

void tqSVGFileDCImpl::DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height) {
  // Radius 0 gives square corners, so both kinds of rectangle share one element form.
  DoDrawRoundedRectangle(x, y, width, height, 0);
}

void tqSVGFileDCImpl::DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height,
                                             double radius) {
  BeginElement();
  // Only rx is written; SVG uses it for ry too when that is absent.
  WriteText(" <rect x=\"" + Int(x) + "\" y=\"" + Int(y) + "\" width=\"" + Int(width) +
            "\" height=\"" + Int(height) + "\" rx=\"" + FormatNumber(radius) + "\" " + " /> \n");
  CalcBoundingBox(x, y);
  CalcBoundingBox(x + width, y + height);
}

void tqSVGFileDCImpl::DoDrawEllipse(wxCoord x, wxCoord y, wxCoord width, wxCoord height) {
  BeginElement();
  const int rw = width / 2, rh = height / 2;
  WriteText("<ellipse cx=\"" + Int(x + rw) + "\" cy=\"" + Int(y + rh) + "\" rx=\"" + Int(rw) +
            "\" ry=\"" + Int(rh) + "\" " + " /> \n");
  CalcBoundingBox(x, y);
  CalcBoundingBox(x + width, y + height);
}

void tqSVGFileDCImpl::DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                                    wxPolygonFillMode fillStyle) {
  BeginElement();
  std::string polygon = "<polygon style=\"";
  // The fill rule comes with each call and is not part of the group's style, so the element
  // carries it.
  polygon += fillStyle == wxODDEVEN_RULE ? "fill-rule:evenodd; " : "fill-rule:nonzero; ";
  polygon += "\" \npoints=\"";
  for (int i = 0; i < n; ++i) {
    const wxCoord px = points[i].x + xoffset, py = points[i].y + yoffset;
    polygon += Int(px) + "," + Int(py) + "\n";
    CalcBoundingBox(px, py);
  }
  polygon += "\" /> \n";
  WriteText(polygon);
}

void tqSVGFileDCImpl::DoDrawText(const wxString& text, wxCoord x, wxCoord y) {
  DoDrawRotatedText(text, x, y, 0.0);
}

void tqSVGFileDCImpl::DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) {
  BeginElement();
  wxCoord w = 0, h = 0, descent = 0;
  DoGetTextExtent(text, &w, &h, &descent);
  const double a = angle * M_PI / 180;
  // The way down the text's height, turned with the text: at angle 0 it is (0, h), at 90 it is (h,
  // 0).
  const double hs = h * std::sin(a), hc = h * std::cos(a);
  // The four corners of the turned text box go into the bounds, since any of them may be the
  // outermost.
  CalcBoundingBox(x, y);
  CalcBoundingBox(static_cast<wxCoord>(x + w * std::cos(a)), static_cast<wxCoord>(y - hs));
  // SVG places text by its baseline, the toolkit by its top.
  const wxCoord ax = x + static_cast<wxCoord>(hs), ay = y + static_cast<wxCoord>(hc);
  CalcBoundingBox(ax, ay);
  CalcBoundingBox(static_cast<wxCoord>(ax + hs), static_cast<wxCoord>(ay + hc));
  // Negated because the toolkit turns counterclockwise and SVG clockwise. The turn is about the
  // point the text is placed by, so background and text stay together.
  const std::string rotation =
      "transform=\"rotate( " + FormatNumber(-angle) + " " + Int(ax) + " " + Int(ay) + " )  \" ";
  if (m_backgroundMode == wxBRUSHSTYLE_SOLID) {
    // Written before the text because SVG paints in document order. The box starts h - descent
    // above the baseline: with h 16 and descent 4 it runs from ay - 12 to ay + 4.
    WriteText(" <rect x=\"" + Int(ax) + "\" y=\"" + Int(ay + descent - h) + "\" width=\"" + Int(w) +
              "\" height=\"" + Int(h) + "\" style=\"" +
              BrushStyleText(m_textBackgroundColour, wxBRUSHSTYLE_SOLID) + "stroke-width:1; " +
              PenStyleText(m_textBackgroundColour, wxPENSTYLE_SOLID) + "\" " + rotation + "/>\n");
  }
  if (!ok_) return;
  std::string element = " <text x=\"" + Int(ax) + "\" y=\"" + Int(ay) + "\" ";
  const wxString face = m_font.GetFaceName();
  // Without a face name no family is written, and the viewer picks its default.
  element +=
      face.empty() ? std::string("style=\" ") : "style=\"font-family:" + Escaped(face) + "; ";
  element += "font-weight:" + WeightName(m_font) + "; ";
  element += "font-style:" + StyleName(m_font) + "; ";
  if (m_font.GetUnderlined()) element += "text-decoration:underline; ";
  element += "font-size:" + Int(m_font.GetPointSize()) + "pt; ";
  // Text takes the foreground colour rather than the brush and pen of the surrounding group, which
  // it would otherwise inherit.
  element += BrushStyleText(m_textForegroundColour, wxBRUSHSTYLE_SOLID);
  element += PenStyleText(m_textForegroundColour, wxPENSTYLE_SOLID);
  // A stroke width of 0 keeps the pen's width from thickening the letters.
  element += "stroke-width:0;\"  " + rotation + ">" + Escaped(text) + "</text> \n";
  WriteText(element);
}

void tqSVGFileDCImpl::DoDrawBitmap(const wxBitmap& bmp, wxCoord x, wxCoord y, bool) {
  BeginElement();
  // Saving as PNG needs this handler, which the program may not have registered; wxImage owns it
  // from then on.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  // Encoded in memory: no temporary file to leave behind or to race for.
  wxMemoryOutputStream png;
  bool saved = false;
  // An invalid bitmap is not converted; saved stays false and no element is written.
  if (bmp.IsOk()) {
    wxLogNull quiet;
    saved = bmp.ConvertToImage().SaveFile(png, wxBITMAP_TYPE_PNG);
  }
  if (ok_ && saved) {
    std::string bytes(png.GetLength(), '\0');
    png.CopyTo(bytes.data(), bytes.size());
    // The image is embedded as base64 data, so the document does not depend on a second file.
    WriteText(" <image x=\"" + Int(x) + "\" y=\"" + Int(y) + "\" width=\"" + Int(bmp.GetWidth()) +
              "px\" height=\"" + Int(bmp.GetHeight()) + "px\" " +
              " xlink:href=\"data:image/png;base64," +
              Utf8(Base64Codec::EncodeBytes(bytes.data(), bytes.size())) + "\"> \n" +
              "<title>Image from wxSVG</title>  </image>\n");
  }
  ok_ = ok_ && saved && stream_ && stream_->IsOk();
}

void tqSVGFileDCImpl::DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) {
  wxBitmap bitmap(icon.GetWidth(), icon.GetHeight());
  {
    wxMemoryDC memory(bitmap);
    memory.DrawIcon(icon, 0, 0);
    // The bitmap is released from the memory context before it is read for encoding.
    memory.SelectObject(wxNullBitmap);
  }
  DoDrawBitmap(bitmap, x, y);
}

bool tqSVGFileDCImpl::DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height,
                             wxDC* source, wxCoord xsrc, wxCoord ysrc, wxRasterOperationMode rop,
                             bool useMask, wxCoord, wxCoord) {
  // Only a plain copy without a mask and with a positive size can become an image element; other
  // requests write nothing.
  if (rop != wxCOPY || useMask || !source || width <= 0 || height <= 0) return false;
  wxBitmap bitmap(width, height);
  {
    wxMemoryDC memory(bitmap);
    // The source area is copied into a bitmap of its own first, as an SVG element cannot refer to
    // another context's pixels.
    memory.Blit(0, 0, width, height, source, xsrc, ysrc, wxCOPY, false);
    memory.SelectObject(wxNullBitmap);
  }
  DoDrawBitmap(bitmap, xdest, ydest);
  return false;
}
