// Rich text loaded with an opacity, the tabbed toolbar's late notebook, and the preview that
// tells the view to lay out again.
#include "toolkit/wxRichTextXMLHandlerEx.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/sstream.h>

#include "toolkit/DrawingPageView.h"
#include "toolkit/wxPrintPreviewEx.h"
#include "toolkit/wxTabbedToolBar.h"

namespace {

// Three toolkit classes are driven without showing a window. Rich text is loaded from the string
// below and the colours of the resulting objects are inspected; a toolbar is sent a size event by
// hand; and a print preview reports to a view that records its layout requests.
const char* const kColouredRichText = R"XML(<?xml version="1.0" encoding="UTF-8"?>
<richtext version="1.0.0.0" xmlns="http://www.wxwidgets.org">
  <paragraphlayout>
    <paragraph textcolor="#102030">
      <text textcolor="#FF0000">red</text>
      <text>plain</text>
    </paragraph>
    <paragraph>
      <text textcolor="#00FF00">green</text>
    </paragraph>
  </paragraphlayout>
</richtext>
)XML";

TEST(wxRichTextXMLHandlerExTest, EveryValidTextColourTakesTheAlpha) {
  wxRichTextBuffer buffer;
  wxRichTextXMLHandlerEx handler;
  EXPECT_EQ(handler.GetAlpha(), 255);
  handler.SetAlpha(128);
  wxStringInputStream stream(kColouredRichText);
  ASSERT_TRUE(handler.LoadFile(&buffer, stream));
  int coloured = 0;
  int uncoloured = 0;
  for (auto node = buffer.GetChildren().GetFirst(); node; node = node->GetNext()) {
    auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
    ASSERT_NE(paragraph, nullptr);
    // The paragraph is checked along with its runs, since it carries a text colour of its own.
    std::vector<wxRichTextObject*> objects = {paragraph};
    for (auto run = paragraph->GetChildren().GetFirst(); run; run = run->GetNext())
      objects.push_back(run->GetData());
    for (wxRichTextObject* object : objects) {
      const wxRichTextAttr& attributes = object->GetAttributes();
      if (attributes.HasTextColour() && attributes.GetTextColour().IsOk()) {
        EXPECT_EQ(attributes.GetTextColour().Alpha(), 128);
        ++coloured;
      } else {
        ++uncoloured;
      }
    }
  }
  // The first paragraph, the red run and the green run. The plain run does not count although its
  // paragraph is coloured, because GetAttributes returns an object's own attributes, not inherited
  // ones.
  EXPECT_EQ(coloured, 3);
  // The plain run and the second paragraph.
  EXPECT_EQ(uncoloured, 2);
}

TEST(wxTabbedToolBarTest, TheNotebookAppearsWithTheFirstSizeEvent) {
  wxFrame frame(nullptr, wxID_ANY, "bar", wxDefaultPosition, wxSize(500, 200));
  auto* bar = new wxTabbedToolBar(&frame, wxID_ANY);
  EXPECT_FALSE(bar->HasNotebook());
  wxSizeEvent size(wxSize(500, 60), bar->GetId());
  size.SetEventObject(bar);
  // ProcessEvent runs the handlers before it returns, so the notebook can be checked at once
  // without an event loop.
  bar->GetEventHandler()->ProcessEvent(size);
  ASSERT_TRUE(bar->HasNotebook());
  EXPECT_EQ(bar->GetNotebook()->GetName(), "notebook");
  EXPECT_EQ(bar->GetNotebook()->GetParent()->GetName(), "panel");
  EXPECT_NE(wxClassInfo::FindClass("wxTabbedToolBar"), nullptr);
}

class LayoutFlagView : public DrawingPageView {
 public:
  bool ShowPage() override { return false; }
  // Only requests for a layout are counted, while the flag follows every call, so a test can clear
  // it and see whether the next step sets it again.
  void SetLayoutRefresh(bool refresh) override {
    flag = refresh;
    if (refresh) ++requests;
  }
  bool flag = false;
  int requests = 0;
};

class BlankPrintout : public wxPrintout {
 public:
  bool OnPrintPage(int) override { return true; }
  bool HasPage(int page) override { return page == 1; }
  void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override {
    *minPage = *maxPage = *from = *to = 1;
  }
};

TEST(wxPrintPreviewExTest, ZoomChangesAndDestructionAskForALayout) {
  LayoutFlagView view;
  auto* preview = new wxPrintPreviewEx(&view, new BlankPrintout, nullptr);
  const int zoom = preview->GetZoom();
  // Setting the zoom it already has still asks for a layout. The count of 1 also shows that
  // constructing the preview asked for none.
  preview->SetZoom(zoom);
  EXPECT_TRUE(view.flag);
  EXPECT_EQ(view.requests, 1);
  view.flag = false;
  preview->SetZoom(zoom + 10);
  EXPECT_TRUE(view.flag);
  view.flag = false;
  // The preview calls the view while being destroyed, so the view has to outlive it. Two zoom
  // calls and this one make the three requests.
  delete preview;
  EXPECT_TRUE(view.flag);
  EXPECT_EQ(view.requests, 3);
}

}  // namespace
