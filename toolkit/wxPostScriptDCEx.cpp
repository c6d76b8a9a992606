// The EPS drawing context: the toolkit's PostScript context with an EPS header, Symbol-font
// mathematics inside text, measured text, and bitmaps composited over white.
#include "toolkit/wxPostScriptDCEx.h"

#include <unistd.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>
#include <wx/textfile.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

namespace wxPostScriptDCEx_cpp {

// The toolkit writes points; logical units are 600 to the inch.
constexpr double kDeviceToPoints = 72.0 / 600.0;

struct SymbolEntry {
  wchar_t character;
  int code;
};

// Maps characters to their codes in the Symbol font. The table is built once, on first use. It
// also claims some characters that Latin-1 has, such as the hyphen, "<" and the degree sign, so a
// text like "a-b" is drawn and measured partly in Symbol.
const std::map<wchar_t, int>& SymbolCharMap() {
  static const std::map<wchar_t, int> map = [] {
    std::map<wchar_t, int> m;
    const char* greek = "abgdezhqiklmnxoprstufcyw";
    wchar_t lower = 0x03B1, upper = 0x0391;
    // Walks the Greek alphabet in Unicode order while the string gives the Symbol letter for each
    // step. After rho the lower counter reaches 0x03C2 and is moved on to 0x03C3, which gets "s"
    // (115); the capital gets "S" (83) in the same step.
    for (const char* g = greek; *g; ++g, ++lower, ++upper) {
      if (lower == 0x03C2) ++lower;  // final sigma has no letter of its own
      if (upper == 0x03A2) ++upper;  // nor a capital
      m[lower] = *g;
      m[upper] = *g - 'a' + 'A';
    }
    const SymbolEntry signs[] = {{0x21D2, 222}, {0x00DE, 222}, {0x221E, 165}, {0x00B7, 183},
                                 {0x002D, 45},  {0x00B0, 176}, {0x00B1, 177}, {0x003C, 60},
                                 {0x003E, 62},  {0x2248, 64},  {0x2260, 185}, {0x2264, 163},
                                 {0x2265, 179}, {0x00D0, 208}};
    for (const auto& s : signs) m[s.character] = s.code;
    return m;
  }();
  return map;
}

wxString& AfmFolderSetting() {
  static wxString folder;
  return folder;
}

// Numbers for the output: always with a decimal point, whatever the C locale says.
std::string Num(double v) {
  // PostScript has no notation for infinity or NaN, so these are written as 0. Other values get
  // six decimals: 1.5 becomes "1.500000".
  if (!std::isfinite(v)) v = 0;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 6);
  return std::string(buffer, result.ptr);
}

wxString Octal(unsigned code) {
  // Three digits are always written, so a digit that follows in the string can't be read as part
  // of the code: 222 gives \336.
  return wxString::Format("\\%03o", code & 0xFF);
}

// The AFM file of a text font by family, weight and slant.
wxString AfmName(const wxFont& font) {
  const bool bold = font.GetNumericWeight() >= wxFONTWEIGHT_SEMIBOLD;
  const bool italic = font.GetStyle() != wxFONTSTYLE_NORMAL;
  // Index into the name tables: 0 plain, 1 bold, 2 italic, 3 both. FontName chooses by the same
  // rules, and the two must stay in step, or text is measured with the widths of another font than
  // the one that draws it.
  const int face = (bold ? 1 : 0) + (italic ? 2 : 0);
  switch (font.GetFamily()) {
    case wxFONTFAMILY_ROMAN: {
      const char* names[] = {"TimesRo.afm", "TimesBo.afm", "TimesO.afm", "TimesBoO.afm"};
      return names[face];
    }
    case wxFONTFAMILY_SCRIPT: return "Zapf.afm";
    case wxFONTFAMILY_MODERN:
    case wxFONTFAMILY_TELETYPE: {
      const char* names[] = {"Cour.afm", "CourBo.afm", "CourO.afm", "CourBoO.afm"};
      return names[face];
    }
    default: {
      const char* names[] = {"Helv.afm", "HelvBo.afm", "HelvO.afm", "HelvBoO.afm"};
      return names[face];
    }
  }
}

// The PostScript name of a text font.
wxString FontName(const wxFont& font) {
  const bool bold = font.GetNumericWeight() >= wxFONTWEIGHT_SEMIBOLD;
  const bool italic = font.GetStyle() != wxFONTSTYLE_NORMAL;
  const int face = (bold ? 1 : 0) + (italic ? 2 : 0);
  switch (font.GetFamily()) {
    case wxFONTFAMILY_ROMAN: {
      const char* names[] = {"/Times-Roman", "/Times-Bold", "/Times-Italic", "/Times-BoldItalic"};
      return names[face];
    }
    case wxFONTFAMILY_SCRIPT: return "/ZapfChancery-MediumItalic";
    case wxFONTFAMILY_MODERN:
    case wxFONTFAMILY_TELETYPE: {
      const char* names[] = {"/Courier", "/Courier-Bold", "/Courier-Oblique",
                             "/Courier-BoldOblique"};
      return names[face];
    }
    default: {
      const char* names[] = {"/Helvetica", "/Helvetica-Bold", "/Helvetica-Oblique",
                             "/Helvetica-BoldOblique"};
      return names[face];
    }
  }
}

using MetricsKey = std::tuple<wxString, wxString>;  // folder, file name

std::map<MetricsKey, wxPostScriptDCImplEx::FontMetrics>& MetricsCache() {
  static std::map<MetricsKey, wxPostScriptDCImplEx::FontMetrics> cache;
  return cache;
}

// Reads each metrics file once per folder; the folder is part of the key, so a change through
// SetAfmFolder takes effect at the next lookup. The result for an unreadable file is kept as well.
// References stay valid while entries are added, because a std::map never moves its elements;
// DoGetTextExtent holds two of them at once.
const wxPostScriptDCImplEx::FontMetrics& CachedMetrics(const wxString& name, bool textFont) {
  const wxString folder = wxPostScriptDCImplEx::GetAfmFolder();
  auto& cache = MetricsCache();
  const MetricsKey key{folder, name};
  auto found = cache.find(key);
  if (found == cache.end())
    found = cache.emplace(key, wxPostScriptDCImplEx::ReadAfm(folder + "/" + name, textFont)).first;
  return found->second;
}

}  // namespace wxPostScriptDCEx_cpp

using wxPostScriptDCEx_cpp::Num;

wxPostScriptDCImplEx::wxPostScriptDCImplEx(wxPrinterDC* owner, const wxPrintData& data)
    : wxPostScriptDCImpl(owner, data) {}

// Returns -1 for a character that the Symbol font does not supply; callers test for >= 0.
int wxPostScriptDCImplEx::SymbolCode(wchar_t c) {
  const auto& map = wxPostScriptDCEx_cpp::SymbolCharMap();
  const auto found = map.find(c);
  return found == map.end() ? -1 : found->second;
}

// The setting is shared by the whole process, not held per context. An empty folder brings back
// the default, "afm" beside the executable.
void wxPostScriptDCImplEx::SetAfmFolder(const wxString& folder) {
  wxPostScriptDCEx_cpp::AfmFolderSetting() = folder;
}

wxString wxPostScriptDCImplEx::GetAfmFolder() {
  const wxString& set = wxPostScriptDCEx_cpp::AfmFolderSetting();
  if (!set.empty()) return set;
  return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/afm";
}

wxPostScriptDCImplEx::FontMetrics wxPostScriptDCImplEx::ReadAfm(const wxString& path,
                                                                bool textFont) {
  FontMetrics m;
  m.widths.fill(kUndefined);
  std::ifstream in(path.fn_str());
  // Without the file every character counts as half the font size wide and the descent as 0.15 of
  // it, so layout still works: at size 100, 50 per character and 15 below the baseline.
  if (!in) {
    m.widths.fill(500);
    m.descender = -150;
    m.hasDescender = true;
    return m;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int value = 0;
    double real = 0;
    if (std::sscanf(line.c_str(), "Descender %d", &value) == 1) {
      m.descender = value;
      m.hasDescender = true;
    } else if (std::sscanf(line.c_str(), "UnderlinePosition %lf", &real) == 1) {
      m.underlinePosition = real;
    } else if (std::sscanf(line.c_str(), "UnderlineThickness %lf", &real) == 1) {
      m.underlineThickness = real;
    } else if (line.rfind("C ", 0) == 0) {
      int code = 0, width = 0;
      char semicolon = 0;
      char wx[3] = {};
      // Takes the code and width from a line such as "C 65 ; WX 722 ; N A ;", which sets
      // widths[65] to 722. Glyphs without a code are listed as -1 and are skipped.
      if (std::sscanf(line.c_str(), "C %d %c %2s %d", &code, &semicolon, wx, &width) == 4 &&
          semicolon == ';' && std::string(wx) == "WX" && code >= 0 && code < 256)
        m.widths[code] = width;
    }
  }
  if (textFont) {
    // Accented letters of Latin-1 that standard encoding lacks take their base letter's width.
    const std::pair<int, char> copies[] = {{196, 'A'}, {228, 'a'}, {214, 'O'},
                                           {246, 'o'}, {220, 'U'}, {252, 'u'}};
    for (const auto& [code, letter] : copies) m.widths[code] = m.widths[letter];
    // The sharp s is 223 in Latin-1 but 251 in the standard encoding that the metrics file uses.
    m.widths[223] = m.widths[251];
  }
  return m;
}

void wxPostScriptDCImplEx::Print(const wxString& text) {
  PsPrint(text);
}

// Converts to points: a device position of 600 is 72 points, one inch.
double wxPostScriptDCImplEx::DeviceX(wxCoord x) const {
  return LogicalToDeviceX(x) * wxPostScriptDCEx_cpp::kDeviceToPoints;
}

// PostScript's y axis points up from the bottom of the page, so the device position is subtracted
// from the page height.
double wxPostScriptDCImplEx::DeviceY(wxCoord y) const {
  // The page height is in device units, as the toolkit keeps it.
  return (m_pageHeight - LogicalToDeviceY(y)) * wxPostScriptDCEx_cpp::kDeviceToPoints;
}

double wxPostScriptDCImplEx::DeviceLength(wxCoord length) const {
  return LogicalToDeviceXRel(length) * wxPostScriptDCEx_cpp::kDeviceToPoints;
}

double wxPostScriptDCImplEx::FontSize() const {
  if (!m_font.IsOk()) return 0;
  // The size passes through an integer conversion, so it is carried in thousandths to keep its
  // fraction: a size of 13.333 goes in as 13333 rather than 13.
  return LogicalToDeviceYRel(static_cast<wxCoord>(std::lround(LogicalSize(m_font) * 1000))) /
         1000.0 * wxPostScriptDCEx_cpp::kDeviceToPoints;
}

double wxPostScriptDCImplEx::LogicalSize(const wxFont& font) const {
  return font.IsOk() ? font.GetPointSize() * unitsPerPoint_ : 0;
}

// Sets how many logical units make an inch of text: at 96, a 12-point font is 16 units high. A
// positive value also makes DoGetTextExtent take line heights from the screen; zero or less
// returns to one unit per point and heights from the font size. Cached screen lines are dropped
// either way.
void wxPostScriptDCImplEx::SetTextResolution(double unitsPerInch) {
  unitsPerPoint_ = unitsPerInch > 0 ? unitsPerInch / 72 : 1;
  screenText_ = unitsPerInch > 0;
  screenLines_.clear();
}

std::pair<wxCoord, wxCoord> wxPostScriptDCImplEx::ScreenLine(const wxFont& font) const {
  const wxString key = font.GetNativeFontInfoDesc();
  const auto known = screenLines_.find(key);
  if (known != screenLines_.end()) return known->second;
  // A memory context can only measure text with a valid bitmap selected; one pixel is enough
  // because nothing is drawn.
  wxBitmap pixel(1, 1);
  wxMemoryDC memory(pixel);
  memory.SetFont(font);
  wxCoord width = 0, height = 0, descent = 0;
  memory.GetTextExtent("Xg", &width, &height, &descent);
  memory.SelectObject(wxNullBitmap);
  return screenLines_[key] = {height, descent};
}

bool wxPostScriptDCImplEx::StartDoc(const wxString& message) {
  if (!wxPostScriptDCImpl::StartDoc(message)) return false;
  if (m_printData.GetPrintMode() != wxPRINT_MODE_STREAM && m_pstream) {
    // The toolkit's header, with the EPS version line and the title in place of its first line.
    std::fflush(m_pstream);
    std::string written;
    {
      std::ifstream in(m_printData.GetFilename().fn_str(), std::ios::binary);
      written.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t firstLineEnd = written.find('\n');
    // Only the first line is exchanged; the rest of the header is written back unchanged. A file
    // that does not start as PostScript, or has no complete first line, is left as it is.
    if (written.rfind("%!PS", 0) == 0 && firstLineEnd != std::string::npos) {
      const std::string header =
          "%!PS-Adobe-3.0 EPSF-3.0\n%%Title: " + std::string(message.utf8_str()) + "\n";
      written.replace(0, firstLineEnd + 1, header);
      std::rewind(m_pstream);
      std::fwrite(written.data(), 1, written.size(), m_pstream);
      std::fflush(m_pstream);
      // Cuts off whatever would remain of the old contents if the new text were shorter. The seek
      // after it puts further output at the end of the file.
      if (ftruncate(fileno(m_pstream), static_cast<off_t>(written.size())) != 0) return false;
      std::fseek(m_pstream, 0, SEEK_END);
    }
  }
  // The order matters, since bdef is used by the definitions after it and xdef by sf and f1.
  // rndpos rounds a point to whole device pixels and converts it back; sf scales the font with a
  // negative y factor, which turns the glyphs over for a y axis that points down.
  Print(
      "\n/bdef {bind def} bind def\n"
      "/xdef {exch def} bdef\n"
      "/rndpos { transform round exch round exch itransform } bdef\n"
      "/rndmvto { rndpos moveto } bdef\n"
      "/rndlnto { rndpos lineto } bdef\n"
      "/sf {exch dup /fs xdef dup neg matrix scale makefont setfont} bdef\n"
      "/f1 {findfont dup /cf xdef sf} bdef\n"
      "/sh {rndmvto show} bdef\n\n");
  return true;
}

// Once output is being written, the font goes out at once instead of waiting for the next text. An
// invalid font is ignored and the previous one stays.
void wxPostScriptDCImplEx::SetFont(const wxFont& font) {
  if (!font.IsOk() || !IsOk()) return;
  wxPostScriptDCImpl::SetFont(font);
  if (Writing()) WriteFontLines();
}

void wxPostScriptDCImplEx::WriteFontLines() {
  // Written here, so the toolkit's own deferred font setting has nothing left to do.
  m_isFontChanged = false;
  if (!m_font.IsOk()) return;
  const wxString name = wxPostScriptDCEx_cpp::FontName(m_font);
  // The font is re-encoded to Latin-1 before it is selected, because StringLiteral writes
  // characters by their Latin-1 codes.
  Print(name + " reencodeISO def\n" + name + " findfont\n" + Num(FontSize()) +
        " scalefont setfont\n");
}

// Builds the operand of "show" for a run that is wholly Symbol or wholly text font, as DoDrawText
// splits it. A Symbol run must hold only characters that SymbolCode knows. There "≥" has code 179
// and becomes \263.
wxString wxPostScriptDCImplEx::StringLiteral(const wxString& run, bool symbol) {
  wxString out = "(";
  for (const wxUniChar ch : run) {
    const wchar_t c = ch.GetValue();
    // Parentheses delimit the string and the backslash starts an escape, so all three need a
    // backslash in front.
    if (c == L'(' || c == L')' || c == L'\\') {
      out += L'\\';
      out += c;
    } else if (symbol) {
      const int code = SymbolCode(c);
      if (code >= 32 && code < 127)
        out += static_cast<wchar_t>(code);
      else
        out += wxPostScriptDCEx_cpp::Octal(static_cast<unsigned>(code));
    } else if (c > 0xFF) {
      // Neither ISO Latin-1 nor the Symbol font has it.
      out += L'?';
    } else if (c >= 127 || c < 32) {
      // Written as octal to keep the output plain ASCII: "é", 233, becomes \351.
      out += wxPostScriptDCEx_cpp::Octal(c);
    } else {
      out += c;
    }
  }
  return out + ")";
}

void wxPostScriptDCImplEx::WriteUnderline(wxCoord x, wxCoord baseline, wxCoord width) {
  const FontMetrics& m = MetricsOf(m_font);
  const double size = LogicalSize(m_font);
  const wxCoord y = baseline - static_cast<wxCoord>(m.underlinePosition * size / 1000.0);
  // Dividing by 1000 only after the integer conversion keeps thin lines from being cut to zero.
  const double thickness = LogicalToDeviceYRel(static_cast<wxCoord>(m.underlineThickness * size)) /
                           1000.0 * wxPostScriptDCEx_cpp::kDeviceToPoints;
  // gsave and grestore keep the line width from reaching later drawing.
  Print("gsave\n" + Num(DeviceX(x)) + " " + Num(DeviceY(y)) + " moveto\n" +
        Num(DeviceX(x + width)) + " " + Num(DeviceY(y)) + " lineto\n" + Num(thickness) +
        " setlinewidth\nstroke\ngrestore\n");
}

void wxPostScriptDCImplEx::DoDrawText(const wxString& text, wxCoord x, wxCoord y) {
  if (!Writing() || text.empty()) return;
  if (m_textForegroundColour.IsOk()) {
    // The text colour is written for every text, not only when it changes.
    m_currentRed = static_cast<unsigned char>(m_textForegroundColour.Red() - 1);
    SetPSColour(m_textForegroundColour);
  }
  if (m_isFontChanged) WriteFontLines();
  wxCoord width = 0, height = 0, descent = 0;
  DoGetTextExtent(text, &width, &height, &descent);
  const wxCoord size = static_cast<wxCoord>(std::lround(LogicalSize(m_font)));
  // The caller gives the top of the text but PostScript draws from the baseline: y = 100, height
  // 20 and descent 4 give 116.
  const wxCoord baseline = y + height - descent;

  bool anySymbol = false;
  for (const wxUniChar ch : text) anySymbol = anySymbol || SymbolCode(ch.GetValue()) >= 0;
  if (!anySymbol) {
    Print(Num(DeviceX(x)) + " " + Num(DeviceY(baseline)) + " moveto\n" +
          StringLiteral(text, false) + " show\n");
  } else {
    std::size_t start = 0;
    const std::size_t n = text.length();
    // Draws the text as alternating runs, selecting a font for each: "a≤b" takes three, with the
    // middle one in Symbol.
    while (start < n) {
      const bool symbol = SymbolCode(text[start].GetValue()) >= 0;
      std::size_t end = start + 1;
      while (end < n && (SymbolCode(text[end].GetValue()) >= 0) == symbol) ++end;
      if (symbol)
        Print("/Symbol findfont\n" + Num(FontSize()) + " scalefont setfont\n");
      else
        WriteFontLines();
      wxCoord before = 0;
      // Measuring the whole text before the run, rather than adding up run widths, truncates only
      // once, so rounding errors don't pile up along the line.
      if (start > 0) DoGetTextExtent(text.Left(start), &before, nullptr);
      Print(Num(DeviceX(x + before)) + " " + Num(DeviceY(baseline)) + " moveto\n" +
            StringLiteral(text.Mid(start, end - start), symbol) + " show\n");
      start = end;
    }
    // The Symbol font may be the last one selected in the output.
    m_isFontChanged = SymbolCode(text.Last().GetValue()) >= 0;
  }
  if (m_font.IsOk() && m_font.GetUnderlined()) WriteUnderline(x, baseline, width);
  CalcBoundingBox(x, y);
  // A rough width of two thirds of the size per character: six characters at size 12 give 48. The
  // larger of this and the measured width enters the bounding box, so the box is never narrower
  // than the measured text.
  const wxCoord guess = size * 2 * static_cast<wxCoord>(text.length()) / 3;
  CalcBoundingBox(x + std::max(width, guess), y + size);
}

const wxPostScriptDCImplEx::FontMetrics& wxPostScriptDCImplEx::MetricsOf(const wxFont& font) const {
  return wxPostScriptDCEx_cpp::CachedMetrics(wxPostScriptDCEx_cpp::AfmName(font), true);
}

// Sums character widths from the metrics, choosing between Symbol and text font just as DoDrawText
// does, so measured and drawn text agree. Height and descent come from the screen after
// SetTextResolution with a positive value, otherwise from the font size and metrics.
void wxPostScriptDCImplEx::DoGetTextExtent(const wxString& text, wxCoord* width, wxCoord* height,
                                           wxCoord* descent, wxCoord* externalLeading,
                                           const wxFont* font) const {
  // Read as no text font, so that the Latin-1 width copies don't overwrite Symbol's own codes.
  const FontMetrics& symbols = wxPostScriptDCEx_cpp::CachedMetrics("Symbol.afm", false);
  const wxFont& f = font && font->IsOk() ? *font : m_font;
  if (externalLeading) *externalLeading = 0;
  // Empty text has no height either, so a line height has to be measured with at least one
  // character.
  if (text.empty() || !f.IsOk()) {
    if (width) *width = 0;
    if (height) *height = 0;
    if (descent) *descent = 0;
    return;
  }
  const FontMetrics& metrics = MetricsOf(f);
  const auto widthIn = [](const FontMetrics& m, int code) {
    // A character without a width counts as a space, or as nothing when the space has none.
    const int w = m.widths[code] != kUndefined ? m.widths[code] : m.widths[32];
    return w != kUndefined ? w : 0;
  };
  long long sum = 0;
  for (const wxUniChar ch : text) {
    const wchar_t c = ch.GetValue();
    const int code = SymbolCode(c);
    // A character outside Latin-1 is drawn as "?".
    sum += code >= 0 ? widthIn(symbols, code) : widthIn(metrics, c > 0xFF ? '?' : int(c));
  }
  const double size = LogicalSize(f);
  // Scaled once after summing, then truncated: widths 722 and 667 at size 10 give 13.
  if (width) *width = static_cast<wxCoord>(sum * size / 1000);
  if (screenText_) {
    // The line's height and baseline as the window's context gives them, so that text laid out
    // by them stands on the baseline it has there.
    const std::pair<wxCoord, wxCoord> line = ScreenLine(f);
    if (height) *height = line.first;
    if (descent) *descent = line.second;
    return;
  }
  if (height) *height = static_cast<wxCoord>(std::lround(size));
  if (descent)
    *descent = metrics.hasDescender ? static_cast<wxCoord>(-metrics.descender * size / 1000) : 0;
}

// Each entry is the width of the text up to and including that character. Every prefix is measured
// afresh, which matches the run offsets in DoDrawText but costs time quadratic in the length.
bool wxPostScriptDCImplEx::DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const {
  widths.clear();
  for (std::size_t i = 1; i <= text.length(); ++i) {
    wxCoord w = 0;
    DoGetTextExtent(text.Left(i), &w, nullptr);
    widths.push_back(w);
  }
  return true;
}

void wxPostScriptDCImplEx::DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool) {
  if (!Writing() || !bitmap.IsOk()) return;
  const wxImage image = bitmap.ConvertToImage();
  if (!image.IsOk()) return;
  const int w = image.GetWidth(), h = image.GetHeight();
  // pix holds 3 * w bytes, one row, so each readhexstring call during the image consumes one row
  // of the hex data below.
  Print(
      wxString::Format("/origstate save def\n20 dict begin\n/pix %d string def\n"
                       "/grays %d string def\n/npixels 0 def\n/rgbindx 0 def\n",
                       3 * w, w));
  // Moves the origin to the picture's lower left corner and scales the unit square to its size.
  // The matrix turns the rows over, as the data starts with the top one: for 4 by 2 it is [4 0 0
  // -2 0 2], which takes the top edge, y = 1, to row 0. The hex data must follow colorimage
  // directly, because it is read from the program text itself.
  Print(Num(DeviceX(x)) + " " + Num(DeviceY(y + h)) + " translate\n" + Num(DeviceLength(w)) + " " +
        Num(DeviceLength(h)) + " scale\n" +
        wxString::Format("%d %d 8\n[%d 0 0 %d 0 %d]\n", w, h, w, -h, h) +
        "{currentfile pix readhexstring pop}\nfalse 3 colorimage\n");
  static const char digits[] = "0123456789ABCDEF";
  const unsigned char* rgb = image.GetData();
  const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
  std::string row;
  for (int j = 0; j < h; ++j) {
    row.clear();
    for (int i = 0; i < w; ++i) {
      const std::size_t p = static_cast<std::size_t>(j) * w + i;
      // Over white: c·a + (1 − a)·255.
      const double a = alpha ? alpha[p] / 255.0 : 1.0;
      for (int k = 0; k < 3; ++k) {
        // A fully transparent pixel comes out as 255, an opaque one keeps its colour; 200 is
        // written as "C8".
        const int c = static_cast<int>(rgb[3 * p + k] * a + (1 - a) * 255);
        row += digits[(c >> 4) & 15];
        row += digits[c & 15];
      }
    }
    row += '\n';
    Print(row);
  }
  // The dictionary was opened after the save, so it must be closed before the restore; PostScript
  // refuses to restore while a newer dictionary is still on the stack.
  Print("end\norigstate restore\n");
  CalcBoundingBox(x, y);
  CalcBoundingBox(x + w, y + h);
}

wxPostScriptDCEx::wxPostScriptDCEx() : wxPostScriptDCEx(wxPrintData()) {}

// The base class takes ownership of the implementation and deletes it.
wxPostScriptDCEx::wxPostScriptDCEx(const wxPrintData& data)
    : wxPrinterDC(new wxPostScriptDCImplEx(this, data)) {}

void wxPostScriptDCEx::SetTextResolution(double unitsPerInch) {
  // Does nothing if the context runs on another implementation.
  if (auto* impl = dynamic_cast<wxPostScriptDCImplEx*>(GetImpl()))
    impl->SetTextResolution(unitsPerInch);
}
