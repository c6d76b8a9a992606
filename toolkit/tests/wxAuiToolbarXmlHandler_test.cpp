// Tests of the docking toolbar handler: tool kinds, margins, packing and separators.
#include "toolkit/wxAuiToolbarXmlHandler.h"

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/frame.h>

#include "support/XrcTestResource.h"

// Reads the paddings the margins set, which the toolbar keeps to itself.
class ProbeAuiToolBar : public wxAuiToolBar {
 public:
  int Left() const { return m_leftPadding; }
  int Right() const { return m_rightPadding; }
  int Top() const { return m_topPadding; }
  int Bottom() const { return m_bottomPadding; }
  int Packing() const { return GetToolPacking(); }

 private:
  // The run-time class information lets the XRC subclass attribute create this class by name and
  // lets wxDynamicCast recognise it.
  wxDECLARE_DYNAMIC_CLASS(ProbeAuiToolBar);
};
wxIMPLEMENT_DYNAMIC_CLASS(ProbeAuiToolBar, wxAuiToolBar);

namespace wxAuiToolbarXmlHandler_test {

// One toolbar covers all the cases, so a single load shows how each XRC element ends up in the
// built control.
TEST(wxAuiToolbarXmlHandler, ToolsMarginsAndKinds) {
  const wxString red = MemoryBitmap(L"red20.png", 20, 20, *wxRED);
  auto resource = ResourceWith(
      Xrc(L"<object class=\"wxToolBar\" name=\"MAIN_TOOLBAR\" subclass=\"ProbeAuiToolBar\">"
          L"<margins>3,5</margins><packing>7</packing><style>wxTB_FLAT|wxTB_HORIZONTAL</style>"
          L"<object class=\"tool\" name=\"T_PLAIN\"><bitmap>" +
          red +
          L"</bitmap><label>Plain</label>"
          L"<tooltip>Short</tooltip><longhelp>Long</longhelp></object>"
          L"<object class=\"separator\"/>"
          L"<object class=\"tool\" name=\"T_RADIO\"><bitmap>" +
          red +
          L"</bitmap><radio>1</radio></object>"
          L"<object class=\"tool\" name=\"T_BOTH\"><bitmap>" +
          red +
          L"</bitmap><radio>1</radio>"
          L"<toggle>1</toggle></object>"
          L"<object class=\"tool\" name=\"T_OFF\"><bitmap>" +
          red +
          L"</bitmap><disabled>1</disabled>"
          L"</object>"
          L"</object>"));
  // ResourceWith leaves the named handlers switched off, so the docking handler has to be enabled
  // before the load for it to take the wxToolBar object.
  ASSERT_TRUE(resource->EnableNamedHandler(wxXmlResourceEx::kAuiToolbarHandler));
  auto* frame = new wxFrame(nullptr, wxID_ANY, L"toolbar");
  wxObject* object = resource->LoadObject(frame, L"MAIN_TOOLBAR", L"wxToolBar");
  // The cast gives null for any other class, so the assertion below also proves that the subclass
  // attribute was honoured.
  auto* toolbar = wxDynamicCast(object, ProbeAuiToolBar);
  ASSERT_NE(toolbar, nullptr);
  // The margins "3,5" are a horizontal and a vertical value: 3 goes to left and right, 5 to top
  // and bottom.
  EXPECT_EQ(toolbar->Left(), 3);
  EXPECT_EQ(toolbar->Right(), 3);
  EXPECT_EQ(toolbar->Top(), 5);
  EXPECT_EQ(toolbar->Bottom(), 5);
  EXPECT_EQ(toolbar->Packing(), 7);
  // The separator counts as a tool: four named tools and one separator make five, and it sits at
  // index 1 as in the XRC.
  ASSERT_EQ(toolbar->GetToolCount(), 5u);
  EXPECT_EQ(toolbar->FindTool(XRCID("T_PLAIN"))->GetKind(), wxITEM_NORMAL);
  EXPECT_EQ(toolbar->FindTool(XRCID("T_PLAIN"))->GetShortHelp(), L"Short");
  EXPECT_EQ(toolbar->FindTool(XRCID("T_PLAIN"))->GetLongHelp(), L"Long");
  EXPECT_EQ(toolbar->FindToolByIndex(1)->GetKind(), wxITEM_SEPARATOR);
  EXPECT_EQ(toolbar->FindTool(XRCID("T_RADIO"))->GetKind(), wxITEM_RADIO);
  // When a tool asks for both radio and toggle, toggle wins and it becomes a check item.
  EXPECT_EQ(toolbar->FindTool(XRCID("T_BOTH"))->GetKind(), wxITEM_CHECK);
  EXPECT_FALSE(toolbar->GetToolEnabled(XRCID("T_OFF")));
  EXPECT_TRUE(toolbar->GetToolEnabled(XRCID("T_PLAIN")));
  // Destroying the frame also destroys the toolbar, which is its child.
  frame->Destroy();
}

}  // namespace wxAuiToolbarXmlHandler_test
