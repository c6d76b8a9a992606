// Offscreen checks of text boxes on contexts other than the screen's: a plain memory context
// read back pixel by pixel, and an EPS file rendered by Ghostscript and read by PIL; the ink
// lies inside the box and nowhere else.
#include <gtest/gtest.h>

#include <string>

#include <wx/dcmemory.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sstream.h>

#include "document/edit/znBoxSettings.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znText.h"
#include "document/znDoc.h"
#include "engine/core/tests/support/MissingConsumer.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/tests/support/PilInk.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znTextImage.h"
#include "toolkit/tests/support/RunCommand.h"
#include "toolkit/tests/support/TemporaryFolder.h"
#include "toolkit/wxPostScriptDCEx.h"

namespace TextOffscreen_test {

// Puts one text item on two kinds of context and counts the ink inside and outside its box. This
// helper wraps plain words in the rich text XML that the text settings are given, and AddText
// turns them into a black bold item in the fixture's document. The first test reads a bitmap
// directly, while the second writes a PostScript file, has Ghostscript turn it into a PNG and
// reads that. Both need some ink inside, so an empty picture cannot pass.
wxString PlainRichText(const wxString& words) {
  wxRichTextBuffer buffer;
  buffer.AddParagraph(words);
  wxRichTextXMLHandler handler;
  wxStringOutputStream out;
  EXPECT_TRUE(handler.SaveFile(&buffer, out));
  return out.GetString();
}

class TextOffscreenTest : public RendererFigure {
 protected:
  // A black text of the point size in the page box.
  std::shared_ptr<znText> AddText(const wxRealRect& box, int points) {
    znTextSettings settings;
    settings.rectangle = box;
    settings.text = PlainRichText(L"Hamburgefonstiv quick brown fox");
    auto text = std::dynamic_pointer_cast<znText>(document.AddText(settings));
    EXPECT_NE(text, nullptr);
    // A fatal assertion cannot be used in a function that returns a value, so null is handed back
    // and the callers assert on it.
    if (!text) return text;
    znDisplayProperties properties = *text->GetDisplayProperties();
    properties.SetTextColour(*wxBLACK);
    properties.SetTextFont(
        wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    text->SetDisplayProperties(properties);
    return text;
  }
};

TEST_F(TextOffscreenTest, OnAPlainMemoryContextTheTextIsDrawnInsideItsBox) {
  const auto text = AddText(wxRealRect(50, 40, 200, 80), 14);
  ASSERT_TRUE(text);
  wxBitmap bitmap(400, 200, 24);
  {
    // The inner scope ends the context's hold on the bitmap before the pixels are converted.
    wxMemoryDC memory(bitmap);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    tqDC paint(&memory);
    paint.visibleRect = wxRect(0, 0, 400, 200);
    znTextImage image;
    paint.BeginExtentRecording(0);
    image.Draw(&paint, &geometry, text);
    paint.EndExtentRecording();
    // The recorded box includes both edges: x from 50 to 250 is 201 pixels and y from 40 to 120 is
    // 81.
    EXPECT_EQ(paint.GetExtentRecorder().GetKeyBounds(16), wxRect(50, 40, 201, 81));
  }
  const wxImage pixels = bitmap.ConvertToImage();
  int inside = 0, outside = 0;
  for (int y = 0; y < pixels.GetHeight(); ++y)
    for (int x = 0; x < pixels.GetWidth(); ++x) {
      // Lighter pixels are ignored, so faint smoothing at the letters' edges counts neither way.
      if (pixels.GetRed(x, y) > 160) continue;
      (wxRect(50, 40, 201, 81).Contains(x, y) ? inside : outside)++;
    }
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

TEST_F(TextOffscreenTest, InAnEpsFileTheTextIsInkInsideItsBox) {
  int status = 0;
  RunCommand("command -v gs >/dev/null 2>&1 && /usr/bin/python3 -c 'import PIL' 2>/dev/null",
             &status);
  if (status != 0) QUIRELLE_SKIP_UNLESS_CI("Ghostscript or PIL is not installed");
  // The context's 720 units an inch: a box of 2000 by 600 units from (1000, 1000), 100 by 30
  // pixels from (100, 100) at 72 dots an inch.
  const auto text = AddText(wxRealRect(1000, 1000, 2000, 600), 20);
  ASSERT_TRUE(text);
  TemporaryFolder folder;
  const std::string eps = folder.File("text.eps");
  {
    wxPrintData data;
    data.SetFilename(eps);
    data.SetPrintMode(wxPRINT_MODE_FILE);
    // The same paper as in the Ghostscript call below. PostScript measures up from the foot of the
    // page, so differing heights would shift the text against the expected box.
    data.SetPaperId(wxPAPER_A4);
    wxPostScriptDCEx ps(data);
    ASSERT_TRUE(ps.StartDoc("Text"));
    ps.StartPage();
    tqDC paint(&ps);
    // Given in the context's units; it has to hold the whole text box, which reaches to (3000,
    // 1600).
    paint.visibleRect = wxRect(0, 0, 6000, 8000);
    znTextImage image;
    image.Draw(&paint, &geometry, text);
    // The page and the document are ended, and the context destroyed with the scope, before
    // Ghostscript opens the file.
    ps.EndPage();
    ps.EndDoc();
  }
  const std::string png = folder.File("text.png");
  // At 72 dots an inch, 10 units of the context make one pixel. Error output is merged in so that
  // a failed run shows its reason in the assertion below.
  const std::string render = RunCommand(
      "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r72 "
      "-sPAPERSIZE=a4 -dFIXEDMEDIA -sOutputFile=" +
          png + " " + eps + " 2>&1",
      &status);
  ASSERT_EQ(status, 0) << render;
  const PilInk ink = PilInk::Read(png, PilInk::kDark);
  ASSERT_TRUE(ink.read) << ink.output;
  int inside = 0, outside = 0;
  // The box covers 2000 / 10 = 200 by 600 / 10 = 60 pixels from (100, 100); the rectangle runs
  // from 99 to 301 and from 99 to 161, one pixel more on each side.
  for (const auto& [x, y] : ink.pixels)
    (wxRect(99, 99, 203, 63).Contains(x, y) ? inside : outside)++;
  EXPECT_GT(inside, 20);
  EXPECT_EQ(outside, 0);
}

}  // namespace TextOffscreen_test
