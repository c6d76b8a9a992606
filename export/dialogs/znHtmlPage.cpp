// The page writer's steps: head, script, style, picture, page texts and the output table.
#include "export/dialogs/znHtmlPage.h"

#include <fcntl.h>
#include <unistd.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/mstream.h>
#include <wx/utils.h>

#include <algorithm>
#include <map>
#include <vector>

#include "document/items/znDisplayProperties.h"
#include "document/results/znValueObject.h"
#include "document/znAngleMode.h"
#include "engine/core/AlgebraException.h"
#include "engine/nodes/MathLayoutOptions.h"
#include "engine/simplify/SymExpressionObject.h"
#include "export/appmodel/AppTextEscape.h"
#include "export/dialogs/znHtmlPageFigure.h"
#include "render/drawing/tqDC.h"
#include "render/drawing/tqMathStyle.h"
#include "render/renderers/znResultLabel.h"
#include "toolkit/ResourcePath.h"

namespace znHtmlPage_cpp {

// Builds one HTML page as a string while writing the pictures and icons it links to into a folder
// beside it. Write appends the parts in reading order to page_, and Save puts that text on disk
// last. Names tie the parts together: usedNames_ keeps result pictures apart from the page's own
// files, and the element ids made in WriteExpressionRow are those that expand looks up. The script
// remembers the open cell and type in a hidden input: with "Maple00" stored, a second click on
// cell "Maple0" closes the panel, while "MathML01" after "MathML00" swaps the text.
constexpr const char* kScript =
    "function expand(src, id, str, clickedRow, mathml_type) {\n"
    "  var source_name = src.replace(/[0-9]+$/, '');\n"
    "  var s = str.replace(/>/g, '> ').replace(/,/g, ', ').replace(/\\+/g, ' + ')\n"
    "             .replace(/\\*/g, ' * ');\n"
    "  var panel = document.getElementById(id);\n"
    "  var hidden = document.getElementById(id + '_hidden');\n"
    "  var cell = document.getElementById(src);\n"
    "  if (hidden.value == src + mathml_type) {\n"
    "    panel.textContent = '';\n"
    "    panel.className = 'NoExpression';\n"
    "    cell.className = 'unSelected';\n"
    "    hidden.value = '';\n"
    "    return;\n"
    "  }\n"
    "  var cells = document.getElementById(clickedRow).getElementsByTagName('td');\n"
    "  for (var i = 0; i < cells.length; i++)\n"
    "    if (cells[i].className == 'selectedExpression') cells[i].className = 'unSelected';\n"
    "  panel.textContent = '';\n"
    "  if (source_name == 'image') {\n"
    "    var picture = document.createElement('img');\n"
    "    picture.src = str;\n"
    "    panel.appendChild(picture);\n"
    "  } else {\n"
    "    panel.textContent = s;\n"
    "  }\n"
    "  hidden.value = src + mathml_type;\n"
    "  cell.className = 'selectedExpression';\n"
    "  panel.className = 'code';\n"
    "}\n";

// The class names here are those the script and the table rows assign. An unselected cell has
// white borders as wide as the grey ones of a selected cell, so selecting a cell does not shift
// its contents.
constexpr const char* kStyle =
    ".code { font-family: courier; font-size: 10pt; border: 2px solid #DEDADC; margin: 0px; "
    "padding: 6px; }\n"
    ".NoExpression { background-color: #ffffff; padding: 4px; }\n"
    ".selectedExpression { border-right: 2px solid #DEDADC; border-left: 2px solid #DEDADC; "
    "border-top: 2px solid #DEDADC; text-align: center; padding: 4px; vertical-align: middle; }\n"
    ".unSelected { border-right: 2px solid #ffffff; border-left: 2px solid #ffffff; border-top: "
    "2px solid #ffffff; text-align: center; background-color: #ffffff; padding: 4px; "
    "vertical-align: middle; }\n"
    "div img { vertical-align:middle; margin:0 auto; }\n"
    ".mathLink { font-size: 8pt; }\n"
    ".mathLink a { color: #666; }\n"
    ".name { font-weight: bold; text-align:center; }\n"
    "body { font-family: 'Trebuchet MS', 'Lucida Grande', Arial, Helvetica, sans-serif; "
    "font-size: 12pt; }\n"
    ".Heading { font-family: 'Trebuchet MS', 'Lucida Grande', Arial, Helvetica, sans-serif; "
    "font-size: 17pt; color: #082642; text-align: center; font-weight: bold; width: 800; }\n";

// For plain text that goes into the page, such as the title, labels and folder name. Header and
// footer may hold markup and go through TextToHtml instead.
wxString Html(const wxString& text) {
  return wxString(EscapeHtmlText(text.ToStdWstring()));
}

// Written through a descriptor that follows no link at the file's name, so nothing lands outside
// the folder the page names.
bool WriteInside(const wxString& path, const void* bytes, std::size_t size) {
  const int fd = ::open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const char* at = static_cast<const char*>(bytes);
  std::size_t left = size;
  // One write call may take fewer bytes than asked, so the loop moves on by what was written until
  // nothing is left. An empty buffer skips the loop and leaves an empty file.
  while (left > 0) {
    const ssize_t written = ::write(fd, at, left);
    if (written <= 0) {
      ::close(fd);
      return false;
    }
    at += written;
    left -= static_cast<std::size_t>(written);
  }
  // Closing can still report a write error, so its result counts too.
  return ::close(fd) == 0;
}

MathLayoutOptions MathMLOptions() {
  MathLayoutOptions options;
  options.withDefinitions = true;
  options.degreeForm = false;
  options.digits = 7;
  options.variableValues = true;
  return options;
}

// With followsMode the value is taken in the current angle mode, otherwise with mode 0. The linear
// text and MathML follow the mode; the other notations do not.
SymExpression LatestValue(const znResult& result, bool followsMode) {
  return GetValueExpression(result.GetValue(), followsMode ? GetAngleMode() : 0);
}

}  // namespace znHtmlPage_cpp

// The figure is kept by reference and must outlive the page. The settings are copied, so later
// changes to the caller's object do not reach it.
znHtmlPage::znHtmlPage(znHtmlPageFigure& figure, const znHtmlSettings& settings,
                       const wxRect& region)
    : figure_(figure),
      settings_(settings),
      region_(region),
      iconFolder_(GetProgramFolder() + "html/") {
  // The page's own files keep their names; no picture takes one of them.
  usedNames_.insert("screenshot");
  // The names are stored without extension, because PictureNameOf compares them before it adds
  // ".png".
  for (const std::wstring& form : znHtmlSettings::GetOutputForms())
    usedNames_.insert(wxFileName(IconOfForm(form)).GetName());
  usedNames_.insert("image");
}

// For "/tmp/page.html" this is "/tmp/page_images/", and FolderLinkName gives "page_images". The
// two must keep the same ending, or the page's relative links miss the files.
wxString znHtmlPage::ImagesFolder() const {
  const wxFileName page(settings_.outputFile);
  return page.GetPathWithSep() + page.GetName() + "_images" + wxFileName::GetPathSeparator();
}

wxString znHtmlPage::FolderLinkName() const {
  return wxFileName(settings_.outputFile).GetName() + "_images";
}

// The steps share page_, so their order here is the order on the page: header text, picture,
// footer text, then the table. Clearing first lets a second call start from an empty page.
bool znHtmlPage::Write() {
  page_.clear();
  WriteHead();
  WriteScreenshot();
  page_ << "<div>" << TextToHtml(settings_.footer) << "</div>";
  WriteExpressions();
  page_ << "</body></html>\n";
  return Save();
}

// The title is escaped once and used both in the head and as the visible heading. Script and style
// are inserted as they are, so neither constant may contain its own closing tag.
void znHtmlPage::WriteHead() {
  using namespace znHtmlPage_cpp;
  const wxString title = Html(settings_.title);
  page_ << "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
           "charset=UTF-8\"/><title>"
        << title << "</title><script>\n"
        << kScript << "</script><style>" << kStyle << "</style></head><body>\n"
        << "<div class=\"Heading\">" << title << "</div>"
        << "<div>" << TextToHtml(settings_.header) << "</div>";
}

void znHtmlPage::WriteScreenshot() {
  // GetImagesFolder also creates the folder, which has to exist before the figure exports its
  // picture there.
  const wxString folder = GetImagesFolder();
  // A display that reports no resolution counts as 96 dots per inch.
  const int dpi = wxGetDisplayPPI().x > 0 ? wxGetDisplayPPI().x : 96;
  figure_.ExportPicture(folder + "screenshot.png", dpi, region_);
  page_ << "<div style=\"width:810px;text-align:center;\"><img src=\"./"
        << znHtmlPage_cpp::Html(FolderLinkName()) << "/screenshot.png\" /></div>\n";
}

void znHtmlPage::WriteExpressions() {
  znOutputMap measurements, expressions;
  // Without a document, or with no output marked as shown, the page is still saved, just without
  // heading and table.
  if (!figure_.GetResults(measurements, expressions)) return;
  const auto& records = settings_.GetOutputSettings();
  if (std::none_of(records.begin(), records.end(),
                   [](const auto& entry) { return entry.second.shown; }))
    return;
  // Counts the enabled notations, so that the "Input" heading spans one column for each.
  int forms = 0;
  for (const auto& form : settings_.outputForms)
    if (form.second) ++forms;
  page_ << "<div class=\"Heading\">" << znHtmlPage_cpp::Html(_("Expressions")) << "</div>"
        << "<table width=\"800\" cellpadding=\"0\" cellspacing=\"0\">\n"
        << wxString::Format("<tr><th>Name</th><th colspan=\"%d\">Input</th></tr>\n", forms);
  // One counter runs through both maps, measurements first, and goes up only for rows that are
  // written. The ids therefore run row0, row1 and so on, without repeats between the maps.
  int row = 0;
  for (const znOutputMap* results : {&measurements, &expressions})
    for (const auto& [name, result] : *results) {
      // A result with no settings record is left out like a hidden one. This check also guarantees
      // that the lookup with at in WriteExpressionRow finds its record.
      const auto record = records.find(name.ToStdWstring());
      if (record == records.end() || !record->second.shown) continue;
      WriteExpressionRow(name, result, row++);
    }
  page_ << "</table>\n";
}

// Writes two table rows for one result. For row 0, "prerow0" holds the name and the clickable
// cells, and below it "row0" is the panel that expand fills, with "row0_hidden" keeping what is
// open.
void znHtmlPage::WriteExpressionRow(const wxString& name, const znResult& result, int row) {
  using znHtmlPage_cpp::Html;
  const wxString picture = WriteExpressionImage(name, result);
  const wxString link = Html(FolderLinkName());
  const wxString scriptLink = EscapeForScript(FolderLinkName());
  const wxString rowId = wxString::Format("row%d", row);
  const wxString holderId = wxString::Format("prerow%d", row);
  const auto& record = settings_.GetOutputSettings().at(name.ToStdWstring());
  page_ << "\n<tr align=\"center\" id=\"" << holderId << "\">\n"
        << "<td width=\"100\" class=\"name\">" << Html(record.label) << "</td>\n";
  // The handler sits in a single-quoted attribute and its arguments in double-quoted script
  // strings, so text that may hold quotes must pass through EscapeForScript first. The arguments
  // follow the parameter order of expand: cell, panel, text, cell row, type.
  const auto link_of = [&](const wxString& cell, const wxString& text, const char* type) {
    return wxString::Format("onclick='expand(\"%s\", \"%s\", \"%s\", \"%s\", \"%s\");'", cell,
                            rowId, text, holderId, type);
  };
  int cells = 0;
  for (const auto& [form, enabled] : settings_.outputForms) {
    if (!enabled) continue;
    ++cells;
    const wxString icon = Html(CopyFormIcon(form));
    const wxString cell = wxString::Format("%s%d", wxString(form), row);
    const wxString formName = Html(wxString(form));
    // MathML has three links in one cell. They share the cell id and differ in the type number,
    // which lets the script tell a switch between them from a click that closes the panel.
    if (form == L"MathML") {
      const std::array<wxString, 3> texts = GetMathMLTexts(result);
      page_ << "<td width=\"180\" valign=\"top\" class=\"unSelected\" id=\"" << cell << "\">"
            << "<img alt=\"" << formName << " Input\" src=\"./" << link << "/" << icon
            << "\" /><br/> "
            << "<span class=\"mathLink\"><a href=\"javascript:void 0;\" "
            << link_of(cell, EscapeForScript(texts[0]), "0") << ">Content</a> | \n"
            << "<a href=\"javascript:void 0;\" " << link_of(cell, EscapeForScript(texts[1]), "1")
            << ">Presentation</a> | \n"
            << "<a href=\"javascript:void 0;\" " << link_of(cell, EscapeForScript(texts[2]), "2")
            << ">Both</a></span>\n</td>\n\n";
    } else {
      page_ << "<td width=\"45\" valign=\"top\" class=\"unSelected\" id=\"" << cell << "\">"
            << "<a title=\"" << formName << " Input\" href=\"javascript:void 0;\" "
            << link_of(cell, EscapeForScript(GetNotationText(result, form)), "0") << ">"
            << "<img border=\"0\" alt=\"" << formName << " Input\" src=\"./" << link << "/" << icon
            << "\" /> </a></td>\n\n";
    }
  }
  // The picture cell's icon is copied here under the fixed name that the markup below uses.
  CopyFormIcon(L"image");
  // The script strips the trailing digits from the id, so "image3" becomes "image" and its text is
  // used as a picture address instead of being shown. The panel row below spans cells + 2 columns:
  // with three notations that is five, counting the name and the picture.
  const wxString imageCell = wxString::Format("image%d", row);
  page_ << "<td width=\"45\" valign=\"top\" class=\"unSelected\" id=\"" << imageCell << "\">"
        << "<a title=\"Image\" href=\"javascript:void 0;\" "
        << link_of(imageCell, "./" + scriptLink + "/" + EscapeForScript(picture), "0") << ">"
        << "<img border=\"0\" alt=\"Image\" src=\"./" << link << "/image.png\" /> </a></td>"
        << "</tr>\n"
        << wxString::Format(
               "<tr><td width=\"800\" colspan=\"%d\"><input type=\"hidden\" "
               "id=\"%s_hidden\"/><div class=\"NoExpression\" id=\"%s\"></div>"
               "</td></tr>\n\n",
               cells + 2, rowId, rowId);
}

bool znHtmlPage::Save() {
  const wxFileName file(settings_.outputFile);
  const wxString folder = file.GetPath();
  // An empty folder means a bare file name, which needs no directory. Otherwise missing parent
  // folders are made as well.
  if (!folder.empty() && !wxFileName::DirExists(folder) &&
      !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
    return false;
  wxFile out;
  if (!out.Create(settings_.outputFile, true)) return false;
  // The page declares UTF-8 in its head, so the bytes are written in that encoding, and the length
  // is that of the converted buffer, not the character count.
  const wxScopedCharBuffer utf8 = page_.utf8_str();
  const bool written = out.Write(utf8.data(), utf8.length()) && out.Close();
  page_.clear();
  return written;
}

wxString znHtmlPage::GetImagesFolder() {
  const wxString folder = ImagesFolder();
  if (!wxFileName::DirExists(folder)) wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
  return folder;
}

// Characters outside the plain set become "_", so different results can end up with the same name.
// With "x y" and then "x_y" the first gets "x_y.png" and the second "x_y-2.png"; a result called
// "image" gets "image-2.png" because the constructor reserved that name.
wxString znHtmlPage::PictureNameOf(const wxString& name) {
  wxString safe;
  for (const wxUniChar c : name) {
    const wxUniChar::value_type v = c.GetValue();
    const bool plain = (v >= 'a' && v <= 'z') || (v >= 'A' && v <= 'Z') || (v >= '0' && v <= '9') ||
                       v == '_' || v == '-';
    safe << (plain ? wxString(c) : wxString("_"));
  }
  // A result with an empty name still needs a file name.
  if (safe.empty()) safe = "result";
  wxString unique = safe;
  for (int counter = 2; usedNames_.count(unique) != 0; ++counter)
    unique = wxString::Format("%s-%d", safe, counter);
  usedNames_.insert(unique);
  return unique + ".png";
}

// Draws the result twice: once on a one-pixel bitmap to learn its size, then on a bitmap of that
// size plus margins. The picture is encoded in memory and written through WriteInside.
wxString znHtmlPage::WriteExpressionImage(const wxString& name, const znResult& result) {
  const wxString file = PictureNameOf(name);
  const znDisplayProperties defaults;
  const int margin = defaults.GetLineWidth(7);
  tqMathStyle style;
  style.SetColour(*wxBLACK);
  style.SetFontCopy(
      wxFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxString()));
  wxSize size;
  {
    wxBitmap probe(1, 1);
    wxMemoryDC memory(probe);
    tqDC dc(&memory);
    size = DrawResultValue(&dc, result, wxPoint(0, 0), style, 0, false);
  }
  // The margin is added on both sides: a 40 by 12 result with a margin of 3 gives a 46 by 18
  // bitmap, and the drawing point is (23, 9). The lower limit of 1 keeps the bitmap valid for a
  // result without extent.
  const wxSize picture(std::max(1, size.x + 2 * margin), std::max(1, size.y + 2 * margin));
  wxBitmap bitmap(picture.x, picture.y, 24);
  {
    wxMemoryDC memory(bitmap);
    // A new bitmap's contents are undefined, so it is painted white before drawing.
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    tqDC dc(&memory);
    DrawResultValue(&dc, result, wxPoint(picture.x / 2, picture.y / 2), style, 0, true);
    // The bitmap must be released from the drawing context before it is converted to an image.
    memory.SelectObject(wxNullBitmap);
  }
  wxMemoryOutputStream png;
  if (!bitmap.ConvertToImage().SaveFile(png, wxBITMAP_TYPE_PNG)) return file;
  std::vector<char> bytes(png.GetLength());
  png.CopyTo(bytes.data(), bytes.size());
  znHtmlPage_cpp::WriteInside(GetImagesFolder() + file, bytes.data(), bytes.size());
  return file;
}

wxString znHtmlPage::IconOfForm(const std::wstring& form) {
  static const std::map<std::wstring, const char*> kIcons = {
      {L"MathML", "mathML.png"}, {L"Maple", "maple.png"}, {L"Mathematica", "mathematica.png"},
      {L"Derive", "derive.png"}, {L"Mupad", "mupad.png"}, {L"TI-Nspire", "nspire.png"},
      {L"Maxima", "maxima.png"}, {L"text", "text.png"},   {L"image", "image.png"},
  };
  const auto found = kIcons.find(form);
  return found == kIcons.end() ? wxString() : wxString(found->second);
}

// Returns the icon's name even when the copy is not made, so the page's link has the same form
// either way. An unknown form gives an empty name and touches no file.
wxString znHtmlPage::CopyFormIcon(const std::wstring& form) {
  const wxString icon = IconOfForm(form);
  if (icon.empty()) return icon;
  wxFile in;
  {
    // Keeps wxWidgets from logging an error when the icon cannot be opened.
    wxLogNull quiet;
    if (!in.Open(iconFolder_ + icon)) return icon;
  }
  // Length is negative on failure; without the lower limit of 0 the cast would ask for a huge
  // buffer.
  std::vector<char> bytes(static_cast<std::size_t>(std::max<wxFileOffset>(0, in.Length())));
  if (in.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return icon;
  znHtmlPage_cpp::WriteInside(GetImagesFolder() + icon, bytes.data(), bytes.size());
  return icon;
}

wxString znHtmlPage::TextToHtml(const wxString& text) {
  wxString out = text;
  // Works on the two characters backslash and n, not on a real line break. "a\nb" typed that way
  // becomes "a<br/>b", while in a text with a closing tag the pair just disappears.
  out.Replace("\\n", text.Contains("</") ? "" : "<br/>");
  return out;
}

// The order matters: the browser first decodes the attribute and then runs the result as script,
// so the script escaping has to be the inner layer and the HTML escaping the outer one.
wxString znHtmlPage::EscapeForScript(const wxString& text) {
  return wxString(EscapeHtmlText(EscapeJavaScriptString(text.ToStdWstring())));
}

wxString znHtmlPage::GetNotationText(const znResult& result, const std::wstring& form) {
  using Printer = CEString (SymExpressionObject::*)() const;
  static const std::map<std::wstring, Printer> kPrinters = {
      {L"Maple", &SymExpressionObject::ToMaple},
      {L"Mathematica", &SymExpressionObject::ToMathematica},
      {L"Derive", &SymExpressionObject::ToDerive},
      {L"Mupad", &SymExpressionObject::ToMuPAD},
      {L"Maxima", &SymExpressionObject::ToMaxima},
      {L"TI-Nspire", &SymExpressionObject::ToNSpire},
  };
  // The "text" form has no entry in the table and is printed by AsString. The return above the
  // value lookup makes sure printer is dereferenced only when it points at an entry.
  const bool linear = form == L"text";
  const auto printer = kPrinters.find(form);
  if (!linear && printer == kPrinters.end()) return wxString();
  const SymExpression value = znHtmlPage_cpp::LatestValue(result, linear);
  if (value.IsEmpty() || !value.Object()) return wxString();
  try {
    return wxString(linear ? value.Object()->AsString(15) : (value.Object()->*printer->second)());
  } catch (const AlgebraException&) {
    return wxString();
  }
}

std::array<wxString, 3> znHtmlPage::GetMathMLTexts(const znResult& result) {
  std::array<wxString, 3> texts;
  const SymExpression value = znHtmlPage_cpp::LatestValue(result, true);
  if (value.IsEmpty() || !value.Object()) return texts;
  // The order must match the Content, Presentation and Both links, which read the texts by index.
  const std::pair<bool, bool> kinds[3] = {{false, true}, {true, false}, {true, true}};
  for (int i = 0; i < 3; ++i) {
    // Each kind is tried on its own, so one that cannot be printed leaves its text empty and the
    // others intact.
    try {
      texts[i] = wxString(value.Object()->ToMathMLSemantics(kinds[i].first, kinds[i].second,
                                                            znHtmlPage_cpp::MathMLOptions()));
    } catch (const AlgebraException&) {
      texts[i].clear();
    }
  }
  return texts;
}
