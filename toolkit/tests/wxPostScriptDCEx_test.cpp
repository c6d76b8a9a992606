// Tests of the EPS context: its header, Symbol runs, escapes, colours, measured text and bitmaps,
// with Ghostscript reading the files back.
#include "toolkit/wxPostScriptDCEx.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/log.h>

#include <functional>
#include <sstream>

#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"

namespace wxPostScriptDCEx_test {

// Export draws into an EPS file in a temporary folder and returns its text, which the tests search
// for exact PostScript fragments. One test also gives the file to Ghostscript, so the folder has
// to outlive the export. The measuring tests write no file: they compare extents with the AFM
// metrics, whose folder is static state shared by the contexts. The last two cover a start that
// fails and the map of characters to Symbol codes.
wxFont Helvetica(int points) {
  return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
}

// Draws into a fresh EPS file and returns its text.
std::string Export(const TemporaryFolder& folder, const wxString& message,
                   const std::function<void(wxDC&)>& draw) {
  wxPrintData data;
  data.SetFilename(folder.File("figure.eps"));
  data.SetPrintMode(wxPRINT_MODE_FILE);
  wxPostScriptDCEx dc(data);
  // A fatal ASSERT needs a function returning void, so a failed start is only recorded here and
  // the drawing still runs.
  EXPECT_TRUE(dc.StartDoc(message));
  dc.StartPage();
  draw(dc);
  dc.EndPage();
  dc.EndDoc();
  return folder.Read("figure.eps");
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(wxPostScriptDCEx, GhostscriptReadsTheExportWithinItsBoundingBox) {
  TemporaryFolder folder;
  // The message brings its own header line: the text before the line break becomes the title, and
  // the rest lands as the next line, ahead of %%Creator.
  const std::string eps = Export(folder, "Figure\n%%BoundingBox: 0 740 125 841", [](wxDC& dc) {
    dc.SetPen(wxPen(*wxBLUE, 8));
    dc.DrawLine(60, 60, 900, 700);
    dc.SetBrush(*wxGREEN_BRUSH);
    dc.DrawRectangle(100, 400, 300, 200);
    dc.DrawCircle(700, 300, 120);
    wxImage image(40, 30);
    image.InitAlpha();
    for (int x = 0; x < 40; ++x) image.SetAlpha(x, 10, x * 6);
    dc.DrawBitmap(wxBitmap(image), 500, 600);
    dc.SetFont(Helvetica(100));
    dc.SetTextForeground(*wxRED);
    dc.DrawText(L"x-1", 100, 100);
    dc.DrawText(L"\u03b1\u03b2", 400, 100);
    dc.DrawText(L"f(x)", 600, 100);
  });
  const auto lines = Lines(eps);
  ASSERT_GT(lines.size(), 4u);
  EXPECT_EQ(lines[0], "%!PS-Adobe-3.0 EPSF-3.0");
  EXPECT_EQ(lines[1], "%%Title: Figure");
  EXPECT_EQ(lines[2], "%%BoundingBox: 0 740 125 841");
  EXPECT_EQ(lines[3], "%%Creator: wxWidgets PostScript renderer");
  EXPECT_NE(eps.find("%%EndProlog"), std::string::npos);
  EXPECT_NE(eps.find("/sh {rndmvto show} bdef\n"), std::string::npos);

  const std::string path = folder.File("figure.eps");
  int status = 0;
  const std::string render =
      RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage " + path + " 2>&1", &status);
  EXPECT_EQ(status, 0) << render;
  EXPECT_EQ(render.find("Error"), std::string::npos) << render;
  // The bbox device reports on standard error, so without 2>&1 there would be nothing to parse.
  const std::string bbox =
      RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + path + " 2>&1", &status);
  ASSERT_EQ(status, 0) << bbox;
  const std::size_t at = bbox.find("%%BoundingBox:");
  ASSERT_NE(at, std::string::npos) << bbox;
  std::istringstream numbers(bbox.substr(at + 14));
  int llx, lly, urx, ury;
  ASSERT_TRUE(numbers >> llx >> lly >> urx >> ury) << bbox;
  EXPECT_GE(llx, 0) << bbox;
  EXPECT_GE(lly, 740) << bbox;
  EXPECT_LE(urx, 125) << bbox;
  EXPECT_LE(ury, 841) << bbox;
  // 100 units come out as 12 points, so the line from x = 60 to 900 alone spans 840 * 0.12 = 100.8
  // points.
  EXPECT_GT(urx - llx, 80) << bbox;  // the ink is there
}

TEST(wxPostScriptDCEx, TextRunsEscapesAndColours) {
  TemporaryFolder folder;
  const std::string eps = Export(folder, "Texts", [](wxDC& dc) {
    dc.SetFont(Helvetica(100));
    dc.SetTextForeground(*wxRED);
    dc.DrawText(L"x-1", 100, 121);
    dc.DrawText(L"\u03b1\u03b2", 100, 300);
    dc.DrawText(L"f(x)", 100, 500);
    dc.DrawText(L"\u00e9\u20ac\\", 100, 700);
    dc.SetPen(*wxBLUE_PEN);
    dc.DrawLine(100, 200, 300, 200);
    dc.SetPen(*wxBLUE_PEN);
    dc.DrawLine(100, 250, 300, 250);
  });
  // "x-1": three runs, each with its own font and moveto; the first on the line's baseline.
  const std::size_t x = eps.find("(x) show");
  ASSERT_NE(x, std::string::npos) << eps;
  // Starting 80 characters early relies on the header and prolog being longer than that; otherwise
  // the unsigned subtraction would wrap.
  const std::string runs = eps.substr(x - 80, 400);
  // At 0.12 points a unit, x = 100 gives 12. The baseline lies 100 - 21 = 79 units below the top
  // of the text, so y is 841 - (121 + 79) * 0.12 = 817.
  EXPECT_NE(eps.find("12.000000 817.000000 moveto\n(x) show"), std::string::npos) << runs;
  EXPECT_NE(eps.find("/Symbol findfont\n12.000000 scalefont setfont\n"), std::string::npos);
  // The hyphen is a Symbol run, so Helvetica has to be selected again before the digit, or that
  // would be set in Symbol.
  EXPECT_NE(runs.find("moveto\n(-) show\n/Helvetica reencodeISO def\n/Helvetica findfont\n"),
            std::string::npos)
      << runs;
  EXPECT_NE(runs.find("moveto\n(1) show"), std::string::npos) << runs;
  EXPECT_NE(eps.find("/Symbol findfont\n12.000000 scalefont setfont\n12.000000 "),
            std::string::npos);
  EXPECT_NE(eps.find("moveto\n(ab) show"), std::string::npos);
  // The plain path: one run, escaped parentheses, and the font written again after Symbol.
  const std::size_t plain = eps.find("(f\\(x\\)) show");
  ASSERT_NE(plain, std::string::npos) << eps;
  EXPECT_NE(eps.rfind("/Helvetica findfont", plain), std::string::npos);
  EXPECT_GT(eps.rfind("/Helvetica findfont", plain), eps.rfind("/Symbol findfont", plain));
  // Latin-1 as an octal escape, what neither font has as "?".
  EXPECT_NE(eps.find("(\\351?\\\\) show"), std::string::npos) << eps;
  // The colour: once per text, but once for two lines of the same pen.
  const std::size_t lastText = eps.find("(\\351?\\\\) show");
  // Three earlier texts and this one make four: the runs of "x-1" share one colour command, and
  // the cut keeps the last text's colour, which precedes its show.
  EXPECT_EQ(Count(eps.substr(0, lastText), "1.000000 0.000000 0.000000 setrgbcolor"), 4u);
  EXPECT_EQ(Count(eps.substr(lastText), "0.000000 0.000000 1.000000 setrgbcolor"), 1u);
}

TEST(wxPostScriptDCEx, BitmapsAreCompositedOverWhite) {
  TemporaryFolder folder;
  const std::string eps = Export(folder, "Bitmap", [](wxDC& dc) {
    wxImage image(3, 1);
    image.InitAlpha();
    image.SetRGB(0, 0, 255, 0, 0);
    image.SetAlpha(0, 0, 0);
    image.SetRGB(1, 0, 255, 0, 0);
    image.SetAlpha(1, 0, 255);
    image.SetRGB(2, 0, 0, 0, 255);
    image.SetAlpha(2, 0, 128);
    dc.DrawBitmap(wxBitmap(image), 100, 100);
  });
  // Alpha 0 leaves white, FFFFFF; alpha 255 keeps red, FF0000; blue at 128 lets 255 - 128 = 127 of
  // the white through, 7F7FFF. The matrix flips y because the rows run from the top down, and the
  // hex data must follow colorimage directly, as it is read from the file itself.
  EXPECT_NE(eps.find("3 1 8\n[3 0 0 -1 0 1]\n{currentfile pix readhexstring pop}\n"
                     "false 3 colorimage\nFFFFFFFF00007F7FFF\nend\norigstate restore\n"),
            std::string::npos)
      << eps;
}

TEST(wxPostScriptDCEx, MeasuresWithTheCopiedMetrics) {
  wxPostScriptDCEx dc;
  wxCoord width = 0, height = 0, descent = 0;
  const wxFont twelve = Helvetica(12), hundred = Helvetica(100);
  dc.GetTextExtent(L"Hello", &width, &height, &descent, nullptr, &twelve);
  int status = 0;
  const std::string afm = (wxPostScriptDCImplEx::GetAfmFolder() + "/Helv.afm").ToStdString();
  // A metrics line reads "C code ; WX width ; ...", so field 1 is the character and field 4 its
  // width in thousandths of the font size. The sum is scaled to 12 points once, at the end, and
  // cut to a whole number; rounding each letter could give another width.
  const std::string sum = RunCommand(
      "/usr/bin/python3 -c \"import sys\n"
      "w = {}\n"
      "for line in open(sys.argv[1]):\n"
      "  f = line.split()\n"
      "  if f[:1] == ['C'] and f[3] == 'WX': w[int(f[1])] = int(f[4])\n"
      "print(sum(w[ord(c)] for c in 'Hello') * 12 // 1000)\" " +
          afm,
      &status);
  ASSERT_EQ(status, 0) << sum;
  EXPECT_EQ(std::to_string(width) + "\n", sum);
  EXPECT_EQ(height, 12);
  dc.GetTextExtent(L"g", &width, &height, &descent, nullptr, &hundred);
  EXPECT_EQ(descent, 21);
  wxArrayInt partial;
  // GetPartialTextExtents takes no font argument, so it measures with the one set here.
  dc.SetFont(twelve);
  dc.GetPartialTextExtents(L"Hel", partial);
  ASSERT_EQ(partial.size(), 3u);
  EXPECT_LT(partial[0], partial[1]);
  EXPECT_LT(partial[1], partial[2]);
}

TEST(wxPostScriptDCEx, MissingMetricsMeasureFiveHundredThousandths) {
  const wxString installed = wxPostScriptDCImplEx::GetAfmFolder();
  TemporaryFolder onlyText;
  // Only the Helvetica metrics are copied, so the Greek letter below finds no Symbol metrics
  // although the folder itself is valid.
  ASSERT_EQ(
      std::system(
          ("cp '" + installed.ToStdString() + "/Helv.afm' '" + onlyText.Path() + "/'").c_str()),
      0);
  wxPostScriptDCEx dc;
  wxCoord width = 0, height = 0, descent = 0;
  const wxFont hundred = Helvetica(100), ten = Helvetica(10);
  wxPostScriptDCImplEx::SetAfmFolder(onlyText.Path());
  dc.GetTextExtent(L"\u03b1", &width, &height, &descent, nullptr, &hundred);
  EXPECT_EQ(width, 50);
  TemporaryFolder empty;
  wxPostScriptDCImplEx::SetAfmFolder(empty.Path() + "/afm");
  dc.GetTextExtent(L"Hello", &width, &height, &descent, nullptr, &ten);
  // Five letters at 500 thousandths of 10 points: 5 * 500 * 10 / 1000 = 25.
  EXPECT_EQ(width, 25);
  EXPECT_EQ(descent, 1);
  // The folder outlives this context, so it is put back; left as it is, later tests would measure
  // without metrics.
  wxPostScriptDCImplEx::SetAfmFolder(wxString());
  EXPECT_EQ(wxPostScriptDCImplEx::GetAfmFolder(), installed);
}

TEST(wxPostScriptDCEx, AFailedStartDrawsNothing) {
  wxPrintData data;
  data.SetFilename("/nonexistent-folder/figure.eps");
  data.SetPrintMode(wxPRINT_MODE_FILE);
  wxPostScriptDCEx dc(data);
  wxLogNull quiet;
  EXPECT_FALSE(dc.StartDoc("Figure"));
  EXPECT_FALSE(dc.IsOk());
  // No expectation follows: these calls pass by returning normally although no document was
  // started.
  dc.SetFont(Helvetica(10));
  dc.DrawText("x", 0, 0);
  dc.DrawBitmap(wxBitmap(wxImage(2, 2)), 0, 0);
}

TEST(wxPostScriptDCEx, SymbolMap) {
  struct Case {
    wchar_t c;
    int code;
  };
  // -1 means that Symbol has no code for the character. U+03A2 is an unassigned gap among the
  // Greek capitals, so a plain range check would let it through.
  const Case cases[] = {{L'\u03b1', 'a'}, {L'\u03c9', 'w'}, {L'\u03c3', 's'}, {L'\u03a9', 'W'},
                        {L'\u0393', 'G'}, {L'\u03c2', -1},  {L'\u03a2', -1},  {L'\u2248', 64},
                        {L'\u00d0', 208}, {L'-', 45},       {L'x', -1},       {L'\u2264', 163}};
  for (const auto& c : cases) EXPECT_EQ(wxPostScriptDCImplEx::SymbolCode(c.c), c.code) << int(c.c);
}

}  // namespace wxPostScriptDCEx_test
