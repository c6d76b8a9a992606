// Tests of the text renderer: the layout at the page width whatever the zoom, one parse across
// paints, explicit colours at the text's opacity per view, the item's font and colour for plain
// runs, the hit area of a measuring pass, the editor's one step, the pin, and one handler.
#include "render/renderers/znTextImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextxml.h>
#include <wx/sstream.h>

#include "document/edit/znBoxSettings.h"
#include "document/items/znDisplayProperties.h"
#include "document/items/znText.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "render/drawing/tqDC.h"
#include "render/renderers/tests/support/FakeBoxEditors.h"
#include "render/renderers/tests/support/RendererFigure.h"
#include "render/renderers/znBoxEditors.h"
#include "toolkit/wxGCDCEx.h"

namespace znTextImage_test {

// Rich-text XML of a plain run followed by a red one.
wxString RichText(const wxString& plain, const wxString& red) {
  wxRichTextBuffer buffer;
  buffer.AddParagraph(plain + red);
  wxRichTextAttr colour;
  colour.SetTextColour(wxColour(200, 20, 10));
  // Character positions count from 0 and a range includes its last one, hence the minus 1 below.
  // With "edited " and "text" the red run covers 7 to 10.
  const long start = static_cast<long>(plain.length());
  buffer.SetStyle(wxRichTextRange(start, start + static_cast<long>(red.length()) - 1), colour);
  wxRichTextXMLHandler handler;
  wxStringOutputStream out;
  EXPECT_TRUE(handler.SaveFile(&buffer, out));
  return out.GetString();
}

// The line starts of a laid-out buffer.
std::vector<long> LineStarts(const wxRichTextBuffer& buffer) {
  // The starts are character positions in the buffer, not pixels, so layouts made at different
  // zooms can be compared by where their lines break.
  std::vector<long> starts;
  for (auto p = buffer.GetChildren().GetFirst(); p; p = p->GetNext()) {
    const auto* paragraph = wxDynamicCast(p->GetData(), wxRichTextParagraph);
    // The cast gives null for a child of another kind, which has no lines to offer.
    if (!paragraph) continue;
    for (const wxRichTextLine* line : paragraph->GetLines())
      starts.push_back(line->GetAbsoluteRange().GetStart());
  }
  return starts;
}

// The colours of the buffer's explicitly coloured runs.
std::vector<wxColour> RunColours(const wxRichTextBuffer& buffer) {
  // Runs that carry no colour of their own are left out, as they take theirs from the buffer's
  // basic style.
  std::vector<wxColour> colours;
  for (auto p = buffer.GetChildren().GetFirst(); p; p = p->GetNext()) {
    const auto* paragraph = wxDynamicCast(p->GetData(), wxRichTextParagraph);
    if (!paragraph) continue;
    for (auto run = paragraph->GetChildren().GetFirst(); run; run = run->GetNext())
      if (run->GetData()->GetAttributes().HasTextColour())
        colours.push_back(run->GetData()->GetAttributes().GetTextColour());
  }
  return colours;
}

class znTextImageTest : public RendererFigure {
 protected:
  znTextImageTest() {
    znTextSettings settings;
    settings.rectangle = wxRealRect(10, 10, 200, 100);
    settings.text = RichText(
        L"The quick brown fox jumps over the lazy dog and keeps on running through the "
        L"long grass of the meadow until the evening comes ",
        L"in red");
    text = std::dynamic_pointer_cast<znText>(document.AddText(settings));
    EXPECT_NE(text, nullptr);
    { znDocUndo first(&document, L"first"); }
    // Setting up the text stores a step and may mark the document modified. Both are reset, so a
    // test sees just the changes it makes itself.
    document.storedSteps.clear();
    document.Modify(false);
  }
  // Taking the editors out here also covers a test that stops early at a failed ASSERT, so no fake
  // reaches the next test.
  ~znTextImageTest() override { znBoxEditors::Install(nullptr); }
  // Works on a copy of the item's properties and hands it back whole, so everything apart from
  // text colour and font stays as it was.
  void SetColour(const wxColour& colour, int points = 10) {
    znDisplayProperties properties = *text->GetDisplayProperties();
    properties.SetTextColour(colour);
    properties.SetTextFont(
        wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    text->SetDisplayProperties(properties);
  }
  // One paint on an anti-aliased context over a bitmap, its plain context attached or not.
  void Paint(znTextImage& image, bool attached = true) {
    wxBitmap bitmap(600, 400, 24);
    wxMemoryDC memory(bitmap);
    wxGCDCEx gc(memory);
    if (attached) gc.SetBlitTarget(&memory);
    tqDC paint(&gc);
    paint.visibleRect = wxRect(0, 0, 600, 400);
    image.Draw(&paint, &geometry, text);
  }

  std::shared_ptr<znText> text;
};

TEST_F(znTextImageTest, AtEveryZoomTheTextIsLaidOutAtItsPageWidthAndParsedOnce) {
  ASSERT_TRUE(text);
  SetColour(*wxBLACK);
  znTextImage first;
  Paint(first);
  Paint(first);
  // The buffer is looked up by its text together with the opacity, 255 for the opaque black set
  // above.
  const wxRichTextBuffer* once = first.cache.Find(text->GetText(), 255);
  ASSERT_NE(once, nullptr);
  EXPECT_EQ(first.cache.LaidOutWidth(text->GetText(), 255), 200);
  const std::vector<long> atOne = LineStarts(*once);
  // With a single line the later comparison of line starts would hold for any width and prove
  // nothing.
  EXPECT_GT(atOne.size(), 1u) << "the text wraps in its box";
  // A second paint parses and lays out nothing.
  EXPECT_EQ(first.cache.parses, 1);
  EXPECT_EQ(first.cache.layouts, 1);

  for (const bool attached : {true, false}) {
    SCOPED_TRACE(attached);
    geometry.SetZoomAndPan(2, s_vector(0, 0));
    // A fresh renderer has to lay the text out at zoom 2 itself. The box is then 400 pixels wide
    // on the device, yet the layout width must stay 200 and the breaks the same.
    znTextImage doubled;
    Paint(doubled, attached);
    const wxRichTextBuffer* twice = doubled.cache.Find(text->GetText(), 255);
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(doubled.cache.LaidOutWidth(text->GetText(), 255), 200);
    EXPECT_EQ(LineStarts(*twice), atOne);
    geometry.SetZoomAndPan(1, s_vector(0, 0));
  }
}

TEST_F(znTextImageTest, ExplicitColoursTakeTheTextsOpacityWithTheirOwnColourInEachView) {
  ASSERT_TRUE(text);
  znTextImage half, opaque;
  SetColour(wxColour(0, 0, 0, 127));
  Paint(half);
  SetColour(wxColour(0, 0, 0, 255));
  Paint(opaque);
  SetColour(wxColour(0, 0, 0, 127));
  // The item is back at 127 after the other renderer painted it at 255. The first renderer must
  // find its own buffer again, so its count of parses stays at 1.
  Paint(half);
  const wxRichTextBuffer* halfBuffer = half.cache.Find(text->GetText(), 127);
  const wxRichTextBuffer* opaqueBuffer = opaque.cache.Find(text->GetText(), 255);
  ASSERT_NE(halfBuffer, nullptr);
  ASSERT_NE(opaqueBuffer, nullptr);
  const std::vector<wxColour> halfRuns = RunColours(*halfBuffer);
  ASSERT_FALSE(halfRuns.empty());
  for (const wxColour& c : halfRuns) {
    // Red 200 picks out the run coloured by RichText; other coloured runs are not judged here.
    if (c.Red() != 200) continue;
    // Red, green and blue are the run's own, and the alpha of 127 comes from the item's text
    // colour.
    EXPECT_EQ(c, wxColour(200, 20, 10, 127));
  }
  for (const wxColour& c : RunColours(*opaqueBuffer)) EXPECT_EQ(c.Alpha(), 255);
  EXPECT_EQ(half.cache.parses, 1);
}

TEST_F(znTextImageTest, PlainRunsFollowTheItemsFontAndColourAtTheNextPaint) {
  ASSERT_TRUE(text);
  znTextImage image;
  SetColour(wxColour(10, 20, 30), 10);
  Paint(image);
  // Colour and size change between two paints of the same renderer, so a buffer kept from the
  // first paint must not show its old style.
  SetColour(wxColour(40, 50, 60), 14);
  Paint(image);
  const wxRichTextBuffer* buffer = image.cache.Find(text->GetText(), 255);
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(buffer->GetBasicStyle().GetTextColour(), wxColour(40, 50, 60));
  EXPECT_EQ(buffer->GetBasicStyle().GetFontSize(), 14);
}

TEST_F(znTextImageTest, AMeasuringPassDrawsNothingYetRecordsTheBoxUnderTheBody) {
  ASSERT_TRUE(text);
  znTextImage image;
  dc.IsDrawing = false;
  Calls().clear();
  const tqExtentRecorder shapes = Record([&] { image.Draw(&dc, &geometry, text); });
  EXPECT_EQ(shapes.GetKeyBounds(16), wxRect(10, 10, 201, 101));
  // The hit area follows from the item's rectangle, 200 by 100 with one pixel added each way, so a
  // measuring pass need not parse the text.
  EXPECT_EQ(image.cache.parses, 0);
  for (const std::string& call : Calls()) EXPECT_NE(call.rfind("Text", 0), 0u) << call;
}

TEST_F(znTextImageTest, TheEditorsOkStoresOneEditTextAndCancelNothing) {
  ASSERT_TRUE(text);
  znTextImage image;
  std::shared_ptr<znItemTarget> target;
  image.CreateTarget(target, text, wxRect(), 16);
  ASSERT_TRUE(std::dynamic_pointer_cast<znTextItemTarget>(target));
  EXPECT_FALSE(target->AllowsValueEdit());
  const wxString before = text->GetText();
  const wxString after = RichText(L"edited ", L"text");

  // Install takes ownership; the raw pointer serves to read what the editor was given and is not
  // used once the next editor is installed.
  auto* cancel = new FakeBoxEditors(false);
  znBoxEditors::Install(std::unique_ptr<znBoxEditors>(cancel));
  std::shared_ptr<znEditRequest> request;
  geometry.SetZoomAndPan(2, s_vector(0, 0));
  target->CreateEditRequest(request, &document, &geometry);
  EXPECT_EQ(request, nullptr);
  EXPECT_EQ(cancel->calls, 1);
  // The box's pixels at 100 %, whatever the view's zoom.
  EXPECT_EQ(cancel->givenDevice, wxRect(0, 0, 201, 101));
  EXPECT_EQ(cancel->givenXml, before);
  EXPECT_TRUE(document.storedSteps.empty());
  EXPECT_FALSE(document.IsModified());
  EXPECT_EQ(text->GetText(), before);

  auto* ok = new FakeBoxEditors(true);
  ok->text = after;
  znBoxEditors::Install(std::unique_ptr<znBoxEditors>(ok));
  target->CreateEditRequest(request, &document, &geometry);
  EXPECT_EQ(document.storedSteps, std::vector<wxString>{L"Edit Text"});
  EXPECT_TRUE(document.IsModified());
  // The stored text is compared with the old one and not with the editor's, because the item's
  // style is worked into it and the XML may differ from what was handed in.
  EXPECT_NE(text->GetText(), before);
  // Stored in the item's style already, as a reread restyles it: undo and redo give it back.
  const wxString stored = text->GetText();
  // Setting the same properties again restyles the text. If storing had skipped that step, the XML
  // would change here, and an undo followed by a redo would not return the same text.
  text->SetDisplayProperties(text->displayProperties);
  EXPECT_EQ(text->GetText(), stored);
}

TEST_F(znTextImageTest, ThePinGivesThePinTargetAndTwoViewsRegisterOneHandler) {
  ASSERT_TRUE(text);
  znTextImage one, two;
  std::shared_ptr<znItemTarget> target;
  one.CreateTarget(target, text, wxRect(), 32);
  EXPECT_TRUE(std::dynamic_pointer_cast<znResizeableBoxPinTarget>(target));
  // The same pointer is used for each index, so the target must be replaced every time; the pin's
  // target left in it would fail the first cast.
  for (const int index : {16, 17, 26}) {
    one.CreateTarget(target, text, wxRect(), index);
    EXPECT_TRUE(std::dynamic_pointer_cast<znTextItemTarget>(target)) << index;
  }
  // Registering once more, with two renderers already built, still counts a single handler.
  EXPECT_EQ(znTextImage::RegisterHandler(), 1);
}

}  // namespace znTextImage_test
