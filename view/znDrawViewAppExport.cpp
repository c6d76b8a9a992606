// The drawing view's app exports: the JavaScript page, the Lua program and the desktop widget
// bundle of the figure, their commands and the region modes those lay over the view.
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/wupdlock.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "document/results/znBackgroundEvaluate.h"
#include "document/znDoc.h"
#include "render/geometry/znViewGeometry.h"
#include "toolkit/AppNames.h"
#include "toolkit/NewGuidString.h"
#include "toolkit/ResourcePath.h"
#include "toolkit/ScreenServices.h"
#include "toolkit/TextLines.h"
#include "toolkit/wxXmlOutputStream.h"
#include "view/modes/znFileExportMode.h"
#include "view/znAppExportRequest.h"
#include "view/znCanvas.h"
#include "view/znDrawView.h"
#include "view/znExportDialogs.h"
#include "view/znExtentVisitor.h"
#include "view/znHtmlPageWriter.h"
#include "view/znImageExportRequest.h"
#include "view/znViewFrame.h"

namespace znDrawViewAppExportFile {

// Each kind's dialog: its title, the prefix of its stored choices and its output's extension.
struct AppDialog {
  // Repeats the row's own position in kAppDialogs, so that AskAppExport can assert that the row it
  // picked by index belongs to the kind asked for.
  znAppExportRequest::Kind kind;
  const char* title;
  const char* name;
  const char* extension;
};
// AskAppExport indexes this table with the kind itself, so the rows must stand in the order of the
// enumerators' values. A new kind needs its row at the matching place.
constexpr AppDialog kAppDialogs[] = {
    {znAppExportRequest::kJavaScript, "JavaScript Applet Generator", "JavaScriptDialog", ".html"},
    {znAppExportRequest::kLua, "Lua App Generator", "LuaDialog", ".lua"},
    {znAppExportRequest::kWidget, "OS X Dashboard Widget Generator", "WidgetDialog", ".wdgt"},
    {znAppExportRequest::kJava, "Java Applet Generator", "JavaDialog", ".java"},
    {znAppExportRequest::kMathematica, "Mathematica Applet Generator", "MathematicaDialog", ""},
};

// The commands that write an app file, and their kinds.
struct AppCommand {
  const char* name;
  znAppExportRequest::Kind kind;
  void (znDrawView::*handler)(wxCommandEvent&);
};
// Read both when the commands are bound and when their menu items are updated, so a new row gets
// both handlers. The Mathematica command is bound separately, since it fills the clipboard instead
// of a file.
constexpr AppCommand kAppCommands[] = {
    {"FILE_EXPORT_JAVASCRIPT", znAppExportRequest::kJavaScript, &znDrawView::OnExportJavaScript},
    {"FILE_EXPORT_LUA", znAppExportRequest::kLua, &znDrawView::OnExportLua},
    {"FILE_EXPORT_WIDGET", znAppExportRequest::kWidget, &znDrawView::OnExportWidget},
    {"FILE_EXPORT_JAVA_APPLET", znAppExportRequest::kJava, &znDrawView::OnExportJavaApplet},
};

// Empty when the kind can take the name, else why not.
wxString AppNameRefusal(znAppExportRequest::Kind kind, const wxString& name) {
  // This kind's text goes to the clipboard, where the name serves neither as a file name nor as a
  // Java class name.
  if (kind == znAppExportRequest::kMathematica) return wxString();
  // The Java app's name is its class's name too.
  return CheckAppName(
      name, kind == znAppExportRequest::kJava ? AppNameUse::kJavaClassName : AppNameUse::kFileName);
}

// The widget's bundle identifier is this followed by a fresh GUID.
constexpr const char* kWidgetIdentifierPrefix = "org.quirelle.widget.";

// Both ends are included: 30 and 1500 pass, 29 and 1501 do not. AskAppExport puts the document's
// earlier size in place of one that fails here.
bool AcceptedAppSize(int size) {
  return size >= 30 && size <= 1500;
}

// Writes the file whole; a failure is told to the user and leaves no file behind.
bool WriteFile(const wxString& file, const std::function<bool(wxOutputStream&)>& write) {
  // Declared outside the block so that the result outlives the stream, which must be closed before
  // a partial file can be removed.
  bool written = false;
  {
    wxLogNull quiet;
    wxFileOutputStream stream(file);
    // When the file cannot be opened there is nothing partial to remove, so whatever stands at
    // that path is left alone.
    if (!stream.IsOk()) {
      znDrawView::ReportWriteFailure(file);
      return false;
    }
    written = write(stream) && stream.IsOk();
    // Close stands first in the condition so that it runs even after a failed write. Its result
    // counts as well, because buffered data may fail to reach the disk at this point.
    written = stream.Close() && written;
  }
  if (!written) {
    znDrawView::RemovePartialFile(file);
    znDrawView::ReportWriteFailure(file);
  }
  return written;
}

// In UTF-8 with this platform's line ends.
bool WriteText(const wxString& file, const wxString& text) {
  return WriteFile(file, [&](wxOutputStream& stream) {
    // The buffer has to live until WriteAll returns, as data() points into it. Its length counts
    // bytes, not characters: an "é" is one character but two bytes.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return stream.WriteAll(utf8.data(), utf8.length());
  });
}

// Writes the bytes unchanged, for binary content such as the widget's icon; the size comes from
// the string, so zero bytes inside it are kept.
bool WriteBytes(const wxString& file, const std::string& bytes) {
  return WriteFile(
      file, [&](wxOutputStream& stream) { return stream.WriteAll(bytes.data(), bytes.size()); });
}

// Each field's placeholder replaced in one pass, so that a value holding another placeholder
// stays as it is.
wxString FillTemplate(const wxString& text, const std::map<wxString, wxString>& fields) {
  // Walks the template once and copies to a separate string. With %NAME% standing for "%ID%", the
  // template "<%NAME%>" gives "<%ID%>", because inserted text is not scanned again.
  wxString out;
  std::size_t at = 0;
  while (at < text.length()) {
    bool replaced = false;
    // The first key that matches at this position wins, in the map's sorted order. No key may be
    // empty: it would match everywhere without moving the position on, and the loop would not end.
    for (const auto& field : fields) {
      if (text.compare(at, field.first.length(), field.first) != 0) continue;
      out << field.second;
      at += field.first.length();
      replaced = true;
      break;
    }
    if (!replaced) out << text[at++];
  }
  return out;
}

wxString InFolder(const wxString& folder, const wxString& name) {
  return wxFileName(folder, name).GetFullPath();
}

int CommandId(const char* name) {
  return wxXmlResource::GetXRCID(name);
}

}  // namespace znDrawViewAppExportFile

// Lets the extent visitor measure the figure in device pixels, then converts two opposite corners
// to model coordinates. Without a document, a geometry or a measurable figure the result is an
// empty rectangle at the origin.
wxRect2DDouble znDrawView::GetFigureExtent() {
  znViewGeometry* geometry = GetGeometry();
  if (!GetDoc() || !geometry) return wxRect2DDouble(0, 0, 0, 0);
  znExtentVisitor visitor(this, GetDoc(), false, false);
  visitor.Run();
  const wxRect& e = visitor.extent;
  if (e.width == 0 && e.height == 0) return wxRect2DDouble(0, 0, 0, 0);
  const s_point a = geometry->DeviceToModel(e.GetTopLeft());
  // The last pixel inside the rectangle, not the one after it: x 10 with width 5 ends at 14.
  const s_point b = geometry->DeviceToModel(wxPoint(e.x + e.width - 1, e.y + e.height - 1));
  const double ax = a.get_x().value, ay = a.get_y().value, bx = b.get_x().value,
               by = b.get_y().value;
  // The device's and the model's axes may run in opposite directions, so the corners are sorted to
  // keep width and height from going negative.
  const double x = std::min(ax, bx), y = std::min(ay, by);
  return wxRect2DDouble(x, y, std::max(ax, bx) - x, std::max(ay, by) - y);
}

// Turns a dragged device rectangle into the bounds of the export. An empty rectangle returns early
// and leaves the settings as AskAppExport stored them, which is how the automatic scaling path
// works.
void znDrawView::SetAppBounds(const wxRect& rect) {
  znDoc* document = GetDoc();
  znViewGeometry* geometry = GetGeometry();
  if (!document || !geometry || rect.width <= 0 || rect.height <= 0) return;
  znAppletSettings settings = document->appletSettings;
  const int right = rect.x + rect.width - 1, bottom = rect.y + rect.height - 1;
  settings.exportRegion = s_region(geometry->DeviceToModel(rect.GetTopLeft()),
                                   geometry->DeviceToModel(wxPoint(right, bottom)));
  // Stays in device pixels, unlike exportRegion above. The left and bottom edges make the first
  // corner, the right and top edges the second: y 20 with height 50 gives bottom 69 and top 20.
  settings.fixedBounds = s_region(rect.x, bottom, right, rect.y);
  document->appletSettings = settings;
}

bool znDrawView::ExportApplet(const wxString&, const wxString& pagePath, const wxRect& rect,
                              bool styleInline, const wxString& styleSheet, const wxString& script,
                              bool pageFlag) {
  using namespace znDrawViewAppExportFile;
  znDoc* document = GetDoc();
  if (!document || !GetGeometry()) return false;
  // An empty rectangle keeps the bounds the command took from the figure.
  SetAppBounds(rect);
  // The inverse of model to page, so it leads from the page back to the model. It is stored before
  // the document produces the page, as AskAppExport had cleared it.
  document->appletSettings.viewGeometry = GetGeometry()->GetModelToPage().inverse();
  wxString head, program, tail;
  document->ExportJavaScriptApp(head, program, tail, styleInline, styleSheet, pageFlag);
  // The order matters: the shared code follows the figure's program, and the caller's script comes
  // after both, so it can build on what they define.
  return WriteText(pagePath, head + program + ReadResourceTextLines("common.js") + script + tail);
}

bool znDrawView::ExportLuaApplet(const wxString& file, const wxRect& rect) {
  using namespace znDrawViewAppExportFile;
  znDoc* document = GetDoc();
  if (!document || !GetGeometry()) return false;
  SetAppBounds(rect);
  wxString text;
  document->ExportLuaApp(text);
  text += ReadResourceTextLines("common.lua");
  // The clipboard is touched only after the file has been written, so a failed export leaves its
  // contents alone.
  if (!WriteText(file, text)) return false;
  // A clipboard that cannot be opened does not fail the export, since the file is already
  // complete.
  if (wxTheClipboard->Open()) {
    // The composite owns the text object added to it, and SetData hands the composite to the
    // clipboard, so neither is deleted here.
    auto* composite = new wxDataObjectComposite;
    composite->Add(new wxTextDataObject(text));
    wxTheClipboard->SetData(composite);
    wxTheClipboard->Close();
  }
  return true;
}

bool znDrawView::ExportWidget(const wxString& bundle, const wxRect& rect) {
  using namespace znDrawViewAppExportFile;
  znDoc* document = GetDoc();
  znViewGeometry* geometry = GetGeometry();
  if (!document || !geometry || !canvas) return false;
  // A copy from before ExportApplet stores new bounds. That does no harm to the picture below: a
  // dragged rectangle is used directly, and with an empty one the stored bounds do not change.
  const znAppletSettings settings = document->appletSettings;
  // The name names the page inside the bundle.
  const wxString refusal = CheckAppName(settings.name, AppNameUse::kFileName);
  if (!refusal.empty()) {
    ScreenServices::Get().ShowMessage(refusal, wxGetTranslation("Export Error"),
                                      wxOK | wxICON_ERROR);
    return false;
  }
  // The same string goes into the property list's %HTML% field, so page and entry agree: the name
  // "Slope" gives SLOPE.html in both places.
  const wxString pageName = settings.name.Upper() + ".html";
  // The folder part is dropped because the style sheet is copied into the bundle, next to the page
  // that refers to it.
  const wxString styleName = wxFileName(settings.cssFile).GetFullName();
  // The bundle is a folder. One that already exists is reused, and files of the same names in it
  // are overwritten.
  if (!wxDirExists(bundle)) {
    wxLogNull quiet;
    wxMkdir(bundle, 0777);
  }
  // Nothing is written into a bundle that is not there.
  if (!wxDirExists(bundle)) {
    ReportWriteFailure(bundle);
    return false;
  }
  const wxString script = ReadTextLines(settings.jsFile, false);
  // From here on the first failure ends the export. Pieces finished before it stay in the bundle.
  if (!ExportApplet(wxString(), InFolder(bundle, pageName), rect, false, styleName, script, false))
    return false;

  // The picture the desktop shows while the widget starts, at the widget's size.
  znImageExportRequest shot;
  shot.rect = rect.width > 0 ? rect : geometry->ModelToDeviceRect(settings.exportRegion);
  // A region of one pixel or less in either direction gives no usable picture, so the rectangle is
  // emptied and the canvas's whole client area is measured instead.
  if (shot.rect.width <= 1 || shot.rect.height <= 1) shot.rect = wxRect();
  const wxRect pixels =
      shot.rect.width > 0 ? shot.rect : wxRect(wxPoint(0, 0), canvas->GetClientSize());
  const wxRect2DDouble mm = geometry->DeviceToPageRect(pixels);
  const double wm = std::fabs(mm.m_width), hm = std::fabs(mm.m_height);
  // Pixels are millimetres / 25.4 * dpi, so each side asks for its own resolution and the smaller
  // one lets both fit. A region of 100 by 50 mm in a widget of 300 by 200 gives 76.2 by width and
  // 101.6 by height; 76 is used, for about 299 by 149 pixels. A side of zero length would divide
  // by zero, hence the fixed 72.
  shot.dpi = wm > 0 && hm > 0 ? static_cast<int>(std::min(settings.widgetHeight * 25.4 / hm,
                                                          settings.widgetWidth * 25.4 / wm))
                              : 72;
  shot.type = 3;
  shot.refreshCanvas = true;
  if (!RenderImage(shot)) return false;
  if (!WriteFile(InFolder(bundle, "Default.png"), [&](wxOutputStream& stream) {
        return shot.image.SaveFile(stream, wxBITMAP_TYPE_PNG);
      }))
    return false;

  std::string icon;
  // An icon resource that cannot be read is passed over and the bundle goes without it; a failed
  // write does end the export.
  if (ReadFileBytes(GetResourcePath("widget.png"), true, icon) &&
      !WriteBytes(InFolder(bundle, "Icon.png"), icon))
    return false;
  std::string style;
  // The bytes read here show merely that the sheet is readable; the copy is written from its text
  // lines. Without a chosen sheet the name is empty and nothing is copied.
  if (!styleName.empty() && ReadFileBytes(settings.cssFile, false, style) &&
      !WriteText(InFolder(bundle, styleName), ReadTextLines(settings.cssFile, false)))
    return false;

  const wxString identifier = kWidgetIdentifierPrefix + NewGuidString();
  wxString plist = ReadResourceTextLines("widget.plist");
  // Without the template there is nothing to fill in, and the export still counts as done, with no
  // Info.plist written.
  if (plist.empty()) return true;
  // The name and the page name come from the user and may hold characters that XML reserves, so
  // they are escaped. The numbers and the identifier hold none.
  const std::map<wxString, wxString> fields = {
      {"%NAME%", wxXmlOutputStream::EscapeText(settings.name, false)},
      {"%WIDTH%", wxString::Format("%d", settings.widgetWidth)},
      {"%HEIGHT%", wxString::Format("%d", settings.widgetHeight)},
      {"%HTML%", wxXmlOutputStream::EscapeText(pageName, false)},
      {"%ID%", identifier}};
  return WriteText(InFolder(bundle, "Info.plist"), FillTemplate(plist, fields));
}

// The common first half of the app commands: asks for the settings, checks them, stores them in
// the document and hands back the paths. On false the document's settings and both paths are
// unchanged, so callers just return.
bool znDrawView::AskAppExport(int kind, wxString& outputPath, wxString& pagePath) {
  using namespace znDrawViewAppExportFile;
  znDoc* document = GetDoc();
  if (!document || !GetGeometry() || !canvas) return false;
  if (kind != znAppExportRequest::kJava && kind != znAppExportRequest::kMathematica)
    znBackgroundEvaluate::CancelAll();
  const AppDialog& dialog = kAppDialogs[kind];
  wxASSERT(dialog.kind == kind);
  znAppExportRequest request;
  request.kind = dialog.kind;
  request.title = wxGetTranslation(dialog.title);
  request.dialogName = dialog.name;
  request.extension = dialog.extension;
  // The dialog works on a copy, so cancelling it or choosing a refused name leaves the document's
  // settings as they were.
  request.settings = document->appletSettings;
  if (!znExportDialogs::Get().AskAppExport(canvas, this, request)) return false;
  const wxString refusal = AppNameRefusal(dialog.kind, request.settings.name);
  if (!refusal.empty()) {
    ScreenServices::Get().ShowMessage(refusal, wxGetTranslation("Export Error"),
                                      wxOK | wxICON_ERROR);
    return false;
  }
  znAppletSettings settings = request.settings;
  if (kind == znAppExportRequest::kJavaScript || kind == znAppExportRequest::kWidget) {
    // A size out of range is replaced without a message by the document's earlier one: entering
    // 2000 keeps the old width. The other kinds take the sizes as entered.
    if (!AcceptedAppSize(settings.width)) settings.width = document->appletSettings.width;
    if (!AcceptedAppSize(settings.height)) settings.height = document->appletSettings.height;
  }
  // The whole figure with a tenth more around it, until a dragged region replaces it.
  const wxRect2DDouble r = GetFigureExtent();
  // The extent grows about its centre. A figure from x 0 to 10 gets width 11 and starts at 0 + 5 -
  // 5.5 = -0.5, so it ends at 10.5.
  const double width = r.m_width * 1.1, height = r.m_height * 1.1;
  const double x = r.m_x + r.m_width / 2 - width / 2, y = r.m_y + r.m_height / 2 - height / 2;
  settings.exportRegion = s_region(x, y, x + width, y + height);
  settings.fixedBounds = settings.exportRegion;
  // Recorded afresh by the page export only.
  settings.viewGeometry.reset();
  document->appletSettings = settings;
  outputPath = request.outputPath;
  pagePath = request.pagePath;
  return true;
}

void znDrawView::OnExportJavaScript(wxCommandEvent&) {
  using namespace znDrawViewAppExportFile;
  wxString outputFile, pageFile;
  if (!AskAppExport(znAppExportRequest::kJavaScript, outputFile, pageFile)) return;
  // Holds back the canvas's repainting until the handler returns; a region mode pushed below runs
  // after that. AskAppExport has already made sure that the canvas exists.
  wxWindowUpdateLocker frozen(canvas);
  const znAppletSettings& settings = GetDoc()->appletSettings;
  const wxString style = ReadTextLines(settings.cssFile, false);
  const wxString script = ReadTextLines(settings.jsFile, false);
  // With automatic scaling the page is written at once, and the empty rectangle keeps the bounds
  // just taken from the figure. Otherwise the mode receives all that the export needs once a
  // region is dragged.
  if (settings.autoScale)
    ExportApplet(outputFile, pageFile, wxRect(), true, style, script, true);
  else
    PushMode(std::make_shared<znAppletExportMode>(this, outputFile, pageFile, style, script, true));
}

void znDrawView::OnExportLua(wxCommandEvent&) {
  wxString outputFile, pageFile;
  if (!AskAppExport(znAppExportRequest::kLua, outputFile, pageFile)) return;
  wxWindowUpdateLocker frozen(canvas);
  if (GetDoc()->appletSettings.autoScale)
    ExportLuaApplet(outputFile, wxRect());
  else
    PushMode(std::make_shared<znLuaAppletExportMode>(this, outputFile));
}

void znDrawView::OnExportWidget(wxCommandEvent&) {
  wxString outputFile, pageFile;
  if (!AskAppExport(znAppExportRequest::kWidget, outputFile, pageFile)) return;
  wxWindowUpdateLocker frozen(canvas);
  if (GetDoc()->appletSettings.autoScale)
    ExportWidget(outputFile, wxRect());
  else
    PushMode(std::make_shared<znWidgetExportMode>(this, outputFile));
}

void znDrawView::OnExportJavaApplet(wxCommandEvent&) {
  wxString outputFile, pageFile;
  if (!AskAppExport(znAppExportRequest::kJava, outputFile, pageFile)) return;
  wxWindowUpdateLocker frozen(canvas);
  // No region mode here, whatever autoScale says: the bounds AskAppExport took from the figure
  // stand.
  ExportJavaApplet(outputFile);
}

bool znDrawView::ExportJavaApplet(const wxString& file) {
  using namespace znDrawViewAppExportFile;
  znDoc* document = GetDoc();
  if (!document) return false;
  // Checked here as well as in AskAppExport, so that a call which did not come through the dialog
  // obeys the same rule.
  const wxString refusal = CheckAppName(document->appletSettings.name, AppNameUse::kJavaClassName);
  if (!refusal.empty()) {
    ScreenServices::Get().ShowMessage(refusal, wxGetTranslation("Export Error"),
                                      wxOK | wxICON_ERROR);
    return false;
  }
  wxString text = document->ExportJavaApplet();
  text << ReadResourceTextLines("Utility.j") << ReadResourceTextLines("RealCanv.j");
  // Through a temporary file beside the target, which replaces it only once all is written.
  wxLogNull quiet;
  wxTempFile temporary;
  const wxScopedCharBuffer utf8 = text.utf8_str();
  // The chain stops at the first step that fails. Until Commit succeeds, a file already at the
  // target keeps its old content.
  if (!temporary.Open(file) || !temporary.Write(utf8.data(), utf8.length()) ||
      !temporary.Commit()) {
    temporary.Discard();
    ReportWriteFailure(file);
    return false;
  }
  return true;
}

void znDrawView::OnCopyMathematicaApplet(wxCommandEvent&) {
  wxString outputFile, pageFile;
  if (!AskAppExport(znAppExportRequest::kMathematica, outputFile, pageFile)) return;
  const wxString text = GetDoc()->ExportMathematicaApplet();
  // Every figure's module has text: none means it could not be written, and the clipboard
  // keeps what it held.
  if (text.empty()) {
    ScreenServices::Get().ShowMessage(
        wxGetTranslation("The Mathematica app could not be written: the figure names a value in "
                         "a way Mathematica cannot read."),
        wxGetTranslation("Export Error"), wxOK | wxICON_ERROR);
    return;
  }
  if (!wxTheClipboard->Open()) return;
  auto* composite = new wxDataObjectComposite;
  composite->Add(new wxTextDataObject(text), false);
  wxTheClipboard->SetData(composite);
  wxTheClipboard->Close();
}

void znDrawView::OnExportHtml(wxCommandEvent&) {
  znDoc* document = GetDoc();
  if (!document || !canvas) return;
  znBackgroundEvaluate::CancelAll();
  // Edited as a copy and stored after the dialog is accepted, so cancelling changes nothing.
  znHtmlSettings settings = document->htmlSettings;
  if (!znExportDialogs::Get().AskHtmlExport(canvas, this, settings)) return;
  document->htmlSettings = settings;
  wxWindowUpdateLocker frozen(canvas);
  // The main frame is reached through a type that need not be a window; if the cast gives null,
  // the focus stays where it is.
  if (auto* main = dynamic_cast<wxWindow*>(GetMainFrame())) main->SetFocus();
  PushMode(std::make_shared<znHTMLExportMode>(this));
}

bool znDrawView::ExportHtmlPage(const wxRect& rect) {
  znDoc* document = GetDoc();
  znHtmlPageWriter* writer = znHtmlPageWriter::Get();
  if (!document || !writer) return false;
  return writer->WritePage(this, rect, document->htmlSettings);
}

void znDrawView::OnUpdateAppExport(wxUpdateUIEvent& event) {
  using namespace znDrawViewAppExportFile;
  // One handler serves every command in the table and finds the kind by the event's id. An id that
  // is not in the table leaves the command disabled.
  bool offered = false;
  for (const AppCommand& command : kAppCommands)
    if (CommandId(command.name) == event.GetId())
      offered = znExportDialogs::Get().OffersAppExport(command.kind);
  event.Enable(offered && !conflictLock);
}

void znDrawView::OnUpdateHtmlExport(wxUpdateUIEvent& event) {
  // Without a page writer ExportHtmlPage could do nothing but return false, so the command is not
  // offered then.
  event.Enable(!conflictLock && znExportDialogs::Get().OffersHtmlExport() &&
               znHtmlPageWriter::Get() != nullptr);
}

void znDrawView::BindAppExportCommands() {
  using namespace znDrawViewAppExportFile;
  for (const AppCommand& command : kAppCommands) {
    Bind(wxEVT_MENU, command.handler, this, CommandId(command.name));
    Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateAppExport, this, CommandId(command.name));
  }
  Bind(wxEVT_MENU, &znDrawView::OnCopyMathematicaApplet, this,
       CommandId("COPY_MATHEMATICA_APPLET"));
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateFormulaCommand, this,
       CommandId("COPY_MATHEMATICA_APPLET"));
  Bind(wxEVT_MENU, &znDrawView::OnExportHtml, this, CommandId("FILE_EXPORT_HTML"));
  Bind(wxEVT_UPDATE_UI, &znDrawView::OnUpdateHtmlExport, this, CommandId("FILE_EXPORT_HTML"));
}
