// The drawing view's exports: images, SVG and EPS of a canvas region, the drawing copy and the
// commands that lay the export region modes over the view.
#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/wupdlock.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cmath>

#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqSVGFileDC.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/wxGCDCEx.h"
#include "toolkit/wxPageSetupDialogDataEx.h"
#include "toolkit/wxPostScriptDCEx.h"
#include "view/modes/znCopyMarqueeMode.h"
#include "view/modes/znFileExportMode.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znExportDialogs.h"
#include "view/znExportRenderScope.h"
#include "view/znHasAlphaVisitor.h"
#include "view/znImageExportRequest.h"

namespace znDrawViewExportFile {

// The file formats of the image type indexes 0 to 4.
constexpr wxBitmapType kImageFileTypes[] = {wxBITMAP_TYPE_BMP, wxBITMAP_TYPE_JPEG,
                                            wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_PNG,
                                            wxBITMAP_TYPE_XPM};

// The export geometry laid over the region of the canvas so that it fills an image at `dpi`:
// the region's top-left page corner at device (0, 0), a page millimetre dpi / 25.4 pixels, and the
// culling rectangle grown for the resolution. A vector picture keeps every element inside it:
// what lies outside would only hide beyond its edge. Answers the image size.
wxSize FitRegion(znViewGeometry& geometry, const wxSize& client, const wxRect& rect, int dpi,
                 bool vector) {
  // An empty rectangle stands for the whole client area, which is how callers ask for the full
  // view. A 1 x 1 click becomes 3 x 3 and a 1 x 40 strip 3 x 42, since Inflate adds a pixel on
  // both sides.
  wxRect region = rect.width > 0 ? rect : wxRect(0, 0, client.x, client.y);
  // A click without a drag still exports a small area around it.
  if (region.width == 1 || region.height == 1) region.Inflate(1, 1);
  // Both corners are converted while the geometry still has its incoming zoom and pan. Once the
  // calls further down change it, the same device pixels would give other page points.
  const s_point topLeft = geometry.DeviceToPage(region.GetTopLeft());
  const s_point bottomRight =
      geometry.DeviceToPage(wxPoint(region.x + region.width - 1, region.y + region.height - 1));
  // The absolute value keeps the size positive whichever way the page axes run relative to the
  // device's.
  const double widthMm = std::fabs(bottomRight.x.value - topLeft.x.value);
  const double heightMm = std::fabs(bottomRight.y.value - topLeft.y.value);
  double pixelsPerMm = dpi / 25.4;
  // No side beyond the limit: the resolution gives way.
  const double longest = std::max(widthMm, heightMm) * pixelsPerMm;
  // The scale is cut so that the longer side becomes the limit minus one, and the pixel added
  // below brings it to the limit. A side twice as long as allowed therefore halves the resolution
  // of both sides, and the proportions stay.
  if (longest + 1 > znDrawView::kMaxExportPixels)
    pixelsPerMm *= (znDrawView::kMaxExportPixels - 1) / longest;
  // The added pixel keeps a zero-length side at one pixel. At 96 dpi a region of 100 x 50 mm has
  // 3.78 pixels per mm and gives 378 x 189.
  const wxSize image(static_cast<int>(pixelsPerMm * widthMm + 1),
                     static_cast<int>(pixelsPerMm * heightMm + 1));
  // The size is fixed and the old pan dropped before zooming, so that the screen window's size and
  // scroll position have no part in the image.
  geometry.SetFixedClientSize(image);
  geometry.ResetPan();
  const double zoom = pixelsPerMm / geometry.GetDeviceUnitsPerPageUnit();
  // Zoom gets the ratio of the wanted scale to the current one, which cancels the zoom the
  // geometry came with: wanted 3 at current 2 gives 1.5.
  geometry.Zoom(zoom / geometry.ScaleToDevice().value);
  // This must follow the zoom, because the page point found at device (0, 0) depends on the scale.
  // The difference moves the region's corner there.
  geometry.Pan(geometry.DeviceToPage(wxPoint(0, 0)) - topLeft);
  const wxRect visible = geometry.ModelToDeviceRect(geometry.GetVisibleRegion());
  geometry.SetVisibleRegion(vector ? visible : znDrawView::ExportCullingRect(visible, dpi));
  return image;
}

// Types 1 and 2 are the JPEG and TIFF entries of kImageFileTypes, so a change in that table's
// order must be repeated here. The resolution is stored for all types, so that a reader can
// recover the size in inches.
void SetImageOptions(wxImage& image, int dpi, int type) {
  image.SetOption(wxIMAGE_OPTION_RESOLUTIONUNIT, wxIMAGE_RESOLUTION_INCHES);
  image.SetOption(wxIMAGE_OPTION_RESOLUTION, dpi);
  if (type == 1) image.SetOption(wxIMAGE_OPTION_QUALITY, 100);
  if (type == 2) image.SetOption(wxIMAGE_OPTION_TIFF_COMPRESSION, 1);
}

// Where another platform would offer a metafile.
wxDataFormat SvgClipboardFormat() {
  return wxDataFormat("image/svg+xml");
}

int CommandId(const char* name) {
  return wxXmlResource::GetXRCID(name);
}

}  // namespace znDrawViewExportFile

void znDrawView::ReportWriteFailure(const wxString& file) {
  ScreenServices::Get().ShowMessage(
      wxString::Format(wxGetTranslation("The file \"%s\" could not be written."), file),
      wxGetTranslation("Export Error"), wxOK | wxICON_ERROR);
}

// Logging is off because the callers show their own message through ReportWriteFailure, and a
// failed removal would add a second one. A file that doesn't exist is left alone.
void znDrawView::RemovePartialFile(const wxString& file) {
  wxLogNull quiet;
  if (wxFileExists(file)) wxRemoveFile(file);
}

// Grows the rectangle by k times its size on all four sides, with k the whole number of times 72
// goes into dpi. At 150 dpi k is 2, so 100 x 50 at (0, 0) becomes 500 x 250 at (-200, -100). Below
// 72 dpi it stays unchanged.
wxRect znDrawView::ExportCullingRect(const wxRect& visible, int dpi) {
  const int k = std::max(0, dpi) / 72;
  return wxRect(visible.x - k * visible.width, visible.y - k * visible.height,
                visible.width * (2 * k + 1), visible.height * (2 * k + 1));
}

// The extension is compared without case and is added, not replaced: "plot.SVG" stays, "plot"
// becomes "plot.svg" and "plot.png" becomes "plot.png.svg".
wxString znDrawView::SvgFileName(const wxString& chosen) {
  if (chosen.length() >= 4 && chosen.Right(4).Lower() == ".svg") return chosen;
  return chosen + ".svg";
}

// Answers 1 when the visitor finds transparency and 2 when it doesn't or there is no document.
// Neither answer is zero, so compare with 1 instead of testing for truth.
int znDrawView::HasTransparency() {
  znDoc* document = GetDoc();
  if (!document) return 2;
  HasAlphaVisitor visitor;
  document->Accept(visitor, false);
  return visitor.HasAlpha() ? 1 : 2;
}

// Draws the region into request.image at the clamped resolution. The early returns leave the image
// untouched, so callers must check the result before using it.
bool znDrawView::RenderImage(znImageExportRequest& request) {
  using namespace znDrawViewExportFile;
  // A one-pixel bitmap shows whether a memory context can be had at all, before the render scope
  // opens. It is deselected again to free the context for the real bitmap.
  wxBitmap probe(1, 1);
  wxMemoryDC memory(probe);
  if (!memory.IsOk() || !canvas || !canvas->GetGeometry()) return false;
  memory.SelectObject(wxNullBitmap);
  ScreenBusy busy;
  const int dpi = std::clamp(request.dpi, 1, kMaxExportDpi);
  wxBitmap bitmap;
  {
    // The scope covers the drawing alone. It has closed by the time the image is converted and the
    // canvas refreshed, so neither runs under the export geometry.
    znExportRenderScope scope(*this, !selectionOnly);
    const wxSize size =
        FitRegion(scope.Geometry(), canvas->GetClientSize(), request.rect, dpi, false);
    // The bitmap has 24 bits and no alpha channel, and its pixels start undefined. That is why it
    // is cleared to white before anything is drawn.
    if (!bitmap.Create(size.x, size.y, 24)) return false;
    memory.SelectObject(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    // Both flags are raised for the one Draw call and lowered right after it, so later screen
    // drawing doesn't see them.
    keepGridSpacing = keepAxisSpacing = true;
    {
      // The graphics context is destroyed at the end of this block, which flushes its output while
      // the bitmap is still selected.
      wxGCDCEx context(memory);
      canvas->Draw(context, false, true);
    }
    keepGridSpacing = keepAxisSpacing = false;
    // The bitmap must be out of the memory context before ConvertToImage reads it.
    memory.SelectObject(wxNullBitmap);
  }
  request.image = bitmap.ConvertToImage();
  SetImageOptions(request.image, dpi, request.type);
  if (request.refreshCanvas) canvas->Refresh(true);
  return true;
}

// Types 0 to 4 write a file; type 5 goes into `data` if given and otherwise to the clipboard. Any
// other type renders and then fails. The canvas is refreshed only when there is no `data`, as the
// callers that pass one freeze the canvas themselves.
bool znDrawView::ExportImage(const wxString& file, int dpi, int type, wxDataObjectComposite* data,
                             const wxRect& rect) {
  using namespace znDrawViewExportFile;
  znImageExportRequest request;
  request.dpi = dpi;
  request.type = type;
  request.refreshCanvas = data == nullptr;
  request.rect = rect;
  if (!RenderImage(request)) return false;
  if (type >= 0 && type <= 4) {
    wxLogNull quiet;
    // An existing file that cannot be opened stays as it was.
    wxFileOutputStream stream(file);
    if (!stream.IsOk()) {
      ReportWriteFailure(file);
      return false;
    }
    bool saved = request.image.SaveFile(stream, kImageFileTypes[type]);
    // Close stands first so that it runs even after a failed save. It can fail itself when the
    // last bytes are written, and the file has to be closed before it is removed.
    saved = stream.Close() && saved;
    if (!saved) {
      RemovePartialFile(file);
      ReportWriteFailure(file);
    }
    return saved;
  }
  if (type != 5) return false;
  const wxBitmap bitmap(request.image);
  // The composite takes ownership of the bitmap object. It is added as not preferred, so an SVG
  // added earlier keeps that place.
  if (data) {
    data->Add(new wxBitmapDataObject(bitmap), false);
    return true;
  }
  if (!wxTheClipboard->Open()) return false;
  // The clipboard owns the object from here on, so it must not be deleted.
  wxTheClipboard->SetData(new wxBitmapDataObject(bitmap));
  wxTheClipboard->Close();
  return true;
}

// Exports the visible area as PNG at the highest resolution that keeps it within kWidth x kHeight
// pixels. Answers the dpi used, or 0 on failure.
int znDrawView::ExportVisibleImage(const wxString& file) {
  znViewGeometry* geometry = canvas ? canvas->GetGeometry() : nullptr;
  if (!geometry) return 0;
  constexpr int kWidth = 688, kHeight = 585;
  const wxSize client = canvas->GetClientSize();
  const s_point topLeft = geometry->DeviceToPage(wxPoint(0, 0));
  const s_point bottomRight = geometry->DeviceToPage(wxPoint(client.x - 1, client.y - 1));
  const double widthMm = std::fabs(bottomRight.x.value - topLeft.x.value);
  const double heightMm = std::fabs(bottomRight.y.value - topLeft.y.value);
  // Both lengths are divisors below, so a view without extent ends here.
  if (widthMm <= 0 || heightMm <= 0) return 0;
  // The image export makes trunc(mm x dpi / 25.4 + 1) pixels a side.
  const auto fits = [&](int dpi) {
    return static_cast<int>(widthMm * dpi / 25.4 + 1) <= kWidth &&
           static_cast<int>(heightMm * dpi / 25.4 + 1) <= kHeight;
  };
  // The estimate starts one step high to make up for truncation, and the loop walks down to the
  // first fit. A view of 200 x 150 mm gives 88.2, so 88 is tried: 693 pixels wide, too many. 87
  // gives 686 x 514 and is taken.
  int dpi = static_cast<int>(
      std::min((kWidth - 1) * 25.4 / widthMm, (kHeight - 1) * 25.4 / heightMm) + 1);
  dpi = std::clamp(dpi, 1, kMaxExportDpi);
  while (dpi > 1 && !fits(dpi)) --dpi;
  return ExportImage(file, dpi, 3, nullptr, wxRect()) ? dpi : 0;
}

bool znDrawView::ExportSVG(const wxString& file, const wxRect& rect, double dpi) {
  using namespace znDrawViewExportFile;
  if (!canvas || !canvas->GetGeometry()) return false;
  const int resolution = std::clamp(static_cast<int>(dpi), 1, kMaxExportDpi);
  // Two flags, because a file that never opened must not be deleted: it may be an older one of the
  // user's. Only a file opened here and then not completed is removed.
  bool opened = false, written = false;
  {
    znExportRenderScope scope(*this, !selectionOnly);
    const wxSize size =
        FitRegion(scope.Geometry(), canvas->GetClientSize(), rect, resolution, true);
    tqSVGFileDC svg(file, size.x, size.y, resolution);
    opened = svg.IsOk();
    if (opened) {
      canvas->Draw(svg, false, false);
      // The state is read again after closing, so that an error while the end of the file is
      // written counts as a failure too.
      svg.Close();
      written = svg.IsOk();
    }
  }
  canvas->Refresh(true);
  if (!written) {
    if (opened) RemovePartialFile(file);
    ReportWriteFailure(file);
  }
  return written;
}

// The in-memory twin of ExportSVG. A failure gives an empty buffer and no message, and
// AddRegionToDataObject then leaves the SVG out.
wxMemoryBuffer znDrawView::RenderSVG(const wxRect& rect, double dpi) {
  using namespace znDrawViewExportFile;
  wxMemoryBuffer bytes;
  if (!canvas || !canvas->GetGeometry()) return bytes;
  const int resolution = std::clamp(static_cast<int>(dpi), 1, kMaxExportDpi);
  wxMemoryOutputStream stream;
  {
    znExportRenderScope scope(*this, !selectionOnly);
    const wxSize size =
        FitRegion(scope.Geometry(), canvas->GetClientSize(), rect, resolution, true);
    tqSVGFileDC svg(stream, GetTitle(), size.x, size.y, resolution);
    if (!svg.IsOk()) return bytes;
    canvas->Draw(svg, false, false);
    svg.Close();
    if (!svg.IsOk()) return bytes;
  }
  // GetWriteBuf only reserves room; UngetWriteBuf sets the length. Without the second call the
  // buffer would still report no data.
  const std::size_t length = stream.GetLength();
  stream.CopyTo(bytes.GetWriteBuf(length), length);
  bytes.UngetWriteBuf(length);
  return bytes;
}

bool znDrawView::ExportEPS(const wxString& file, const wxRect& rect) {
  using namespace znDrawViewExportFile;
  if (!canvas || !canvas->GetGeometry()) return false;
  wxWindowUpdateLocker frozen(canvas);
  const wxSize window = canvas->GetClientSize();
  const wxPageSetupDialogDataEx defaults;
  wxPrintData print;
  print.SetPrintMode(wxPRINT_MODE_FILE);
  print.SetFilename(file);
  const wxPaperSize paper = defaults.GetPaperId();
  print.SetPaperId(paper == static_cast<wxPaperSize>(21) ? static_cast<wxPaperSize>(1) : paper);
  const wxSize paperMm = defaults.GetPaperSize();
  bool written = false;
  {
    // Silences the log while the context opens and writes its file. It ends with the block, before
    // ReportWriteFailure shows the one message.
    wxLogNull quiet;
    wxPostScriptDCEx dc(print);
    // Its units are the window's pixels: the text is drawn at the size the window gives a
    // font's points, so that it stands where it stands in the window, beside the line work.
    const int screenPpi = wxScreenDC().GetPPI().y;
    dc.SetTextResolution(screenPpi > 0 ? screenPpi : 96);
    wxString title = "Quirelle EPS Exported File...";
    if (paperMm.x != -1 && paperMm.y != -1 && window.x > 0 && window.y > 0) {
      int wm = 0, hm = 0, wd = 0, hd = 0;
      dc.GetSizeMM(&wm, &hm);
      dc.GetSize(&wd, &hd);
      if (wm > 0 && hm > 0) {
        // The smaller ratio wins, so the whole window fits the paper both ways. With 10 device
        // units per mm, paper of 210 x 297 mm and a window of 700 x 540 pixels, the ratios are 3
        // and 5.5, and s is 3.
        const double s = std::min(double(wd) / wm * paperMm.x / window.x,
                                  double(hd) / hm * paperMm.y / window.y);
        dc.SetUserScale(s, s);
        // The box in points, as PostScript measures it, around the region in the context's
        // device units, whose y runs down from the top of the paper.
        const int resolution = dc.GetResolution();
        const double points = 72.0 / (resolution > 0 ? resolution : 600);
        // Left and bottom round down, right and top up, so the box never cuts the region.
        // PostScript's y runs upwards, hence the subtraction from hd. With s 3, 600 dpi and hd
        // 7000, a region at y 50 and 200 high spans 750 to 822 points.
        const int left = static_cast<int>(std::floor(s * rect.x * points));
        const int bottom = static_cast<int>(std::floor((hd - s * (rect.y + rect.height)) * points));
        const int right = static_cast<int>(std::ceil(s * (rect.x + rect.width) * points));
        const int top = static_cast<int>(std::ceil((hd - s * rect.y) * points));
        // The box travels inside the title: the line break puts it on a line of its own, and the
        // four percent signs print as the two that open a PostScript structuring comment.
        title += wxString::Format("\n%%%%BoundingBox: %d %d %d %d", left, bottom, right, top);
      }
    }
    // A context whose file did not open cannot end its document either.
    if (dc.IsOk() && dc.StartDoc(title) && dc.IsOk()) {
      {
        // The inner block ends the drawing context and the render scope before EndDoc closes the
        // document they draw into.
        znExportRenderScope scope(*this, !selectionOnly);
        std::shared_ptr<tqDC> paint = canvas->CreateDC(&dc, false, false);
        paint->visibleRect = rect;
        // What lies beyond the region would stand outside the box.
        if (rect.width > 0 && rect.height > 0) paint->PushClip(rect);
        LayOutFigure(*paint);
        DrawFigure(*paint);
        if (rect.width > 0 && rect.height > 0) paint->PopClip();
      }
      dc.EndDoc();
      written = true;
    }
  }
  const wxFileName target(file);
  // EndDoc reports nothing, so the file on disk decides: if it is missing or empty, the export
  // failed.
  if (written && (!target.FileExists() || target.GetSize() == 0)) written = false;
  if (!written) {
    RemovePartialFile(file);
    ReportWriteFailure(file);
  }
  return written;
}

bool znDrawView::ExportEMF(const wxString&, const wxRect&) {
  return false;
}

// The SVG goes in first and as the preferred format, with the bitmap as the fallback for programs
// that can't read it. The composite owns both.
void znDrawView::AddRegionToDataObject(wxDataObjectComposite& composite, const wxRect& rect) {
  const wxMemoryBuffer svg = RenderSVG(rect, 72.0);
  if (svg.GetDataLen() > 0) {
    auto* payload = new wxCustomDataObject(znDrawViewExportFile::SvgClipboardFormat());
    payload->SetData(svg.GetDataLen(), svg.GetData());
    composite.Add(payload, true);
  }
  const int dpi = wxScreenDC().GetPPI().x;
  // Passing the composite keeps ExportImage away from the clipboard, which CopyRegionToClipboard
  // already holds open. Type 5 doesn't use the file name.
  ExportImage(wxString(), dpi > 0 ? dpi : 96, 5, &composite, rect);
}

void znDrawView::AddDrawingToDataObject(wxDataObjectComposite& composite) {
  if (!canvas) return;
  wxWindowUpdateLocker frozen(canvas);
  AddRegionToDataObject(composite, wxRect());
}

void znDrawView::CopyRegionToClipboard(const wxRect& rect) {
  if (!canvas) return;
  wxWindowUpdateLocker frozen(canvas);
  // Opened before rendering, so that a clipboard held by another program costs no drawing. Once
  // SetData has the composite, the clipboard owns it.
  if (!wxTheClipboard->Open()) return;
  auto* composite = new wxDataObjectComposite;
  AddRegionToDataObject(*composite, rect);
  wxTheClipboard->SetData(composite);
  wxTheClipboard->Close();
}

void znDrawView::OnCopyDrawing(wxCommandEvent&) {
  if (!canvas) return;
  wxWindowUpdateLocker frozen(canvas);
  if (!wxTheClipboard->Open()) return;
  auto* composite = new wxDataObjectComposite;
  // The callee freezes the canvas again. Such locks nest, so the canvas thaws when the outer one
  // here ends.
  AddDrawingToDataObject(*composite);
  wxTheClipboard->SetData(composite);
  wxTheClipboard->Close();
}

// Binds a command's handler and its enabling handler under the same resource id. The names must
// match those in the XRC resources.
void znDrawView::BindExportCommands() {
  using znDrawViewExportFile::CommandId;
  const auto bind = [this](const char* name, void (znDrawView::*handler)(wxCommandEvent&),
                           void (znDrawView::*update)(wxUpdateUIEvent&)) {
    Bind(wxEVT_MENU, handler, this, CommandId(name));
    Bind(wxEVT_UPDATE_UI, update, this, CommandId(name));
  };
  bind("FILE_EXPORT_BITMAP", &znDrawView::OnExportBitmap, &znDrawView::OnUpdateCommonCommand);
  bind("FILE_EXPORT_SVG", &znDrawView::OnExportSVG, &znDrawView::OnUpdateCommonCommand);
  bind("FILE_EXPORT_EPS", &znDrawView::OnExportEPS, &znDrawView::OnUpdateCommonCommand);
  bind("FILE_EXPORT_EMF", &znDrawView::OnExportEMF, &znDrawView::OnUpdateExportEMF);
  bind("EDIT_COPY_DRAWING", &znDrawView::OnCopyDrawing, &znDrawView::OnUpdateCommonCommand);
  bind("EDIT_COPY_MARQUEE", &znDrawView::OnCopyMarquee, &znDrawView::OnUpdateCopyMarquee);
  bind("FILE_EXPORT_ANIM", &znDrawView::OnExportAnimation, &znDrawView::OnUpdateExportAnimation);
  BindAppExportCommands();
}

// Writes nothing yet: the choices go into the pushed mode. Cancelling the dialog leaves the
// current mode in place.
void znDrawView::OnExportBitmap(wxCommandEvent&) {
  wxString file;
  int dpi = 0, type = 0;
  if (!znExportDialogs::Get().AskImageExport(canvas, file, dpi, type)) return;
  PushMode(std::make_shared<znImageExportMode>(this, file, dpi, type));
}

void znDrawView::OnExportSVG(wxCommandEvent&) {
  const wxString chosen =
      znExportDialogs::Get().AskSaveFile(canvas, "Export SVG file", "SVG files (*.svg)|*.svg");
  if (chosen.empty()) return;
  PushMode(std::make_shared<znSVGExportMode>(this, SvgFileName(chosen)));
}

void znDrawView::OnExportEPS(wxCommandEvent&) {
  // The question comes before the file dialog, so a user who cancels isn't asked for a name first.
  // A drawing without transparency skips it.
  if (HasTransparency() == 1 &&
      ScreenServices::Get().ShowMessage(
          "Semi-transparent objects or images with transparent backgrounds may not appear "
          "correctly when exported to EPS.",
          "Export Warning", wxOK | wxCANCEL | wxICON_EXCLAMATION) != wxOK)
    return;
  const wxString chosen =
      znExportDialogs::Get().AskSaveFile(canvas, "Export EPS file", "EPS files (*.eps)|*.eps");
  if (chosen.empty()) return;
  PushMode(std::make_shared<znEPSExportMode>(this, chosen));
}

void znDrawView::OnExportEMF(wxCommandEvent&) {
  // Disabled: this platform writes no enhanced metafiles.
}

void znDrawView::OnUpdateExportEMF(wxUpdateUIEvent& event) {
  event.Enable(false);
}

void znDrawView::OnCopyMarquee(wxCommandEvent&) {
  StartOverlayMode(std::make_shared<znCopyMarqueeMode>(this));
}

void znDrawView::OnUpdateCopyMarquee(wxUpdateUIEvent& event) {
  event.Enable(!conflictLock);
}
