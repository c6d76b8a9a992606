// Tests of finding the sizer that holds a control, and of the walk's calls by kind.
#include "toolkit/FindSizerParentVisitor.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <string>

namespace FindSizerParentVisitor_test {

class DialogWithSizers : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog_ = new wxDialog(nullptr, wxID_ANY, L"sizers");
    top_ = new wxBoxSizer(wxVERTICAL);
    nested_ = new wxStaticBoxSizer(wxHORIZONTAL, dialog_, L"box");
    grid_ = new wxFlexGridSizer(2);
    top_->Add(new wxButton(dialog_, 101, L"top"));
    top_->Add(nested_);
    nested_->Add(new wxStaticText(dialog_, 102, L"nested"));
    nested_->Add(grid_);
    grid_->Add(new wxComboBox(dialog_, 103));
    grid_->AddSpacer(5);
    panel_ = new wxPanel(dialog_, 104);
    new wxButton(panel_, 105, L"inside a panel");
    top_->Add(panel_);
    dialog_->SetSizer(top_);
  }
  void TearDown() override { dialog_->Destroy(); }

  wxDialog* dialog_ = nullptr;
  wxBoxSizer* top_ = nullptr;
  wxStaticBoxSizer* nested_ = nullptr;
  wxFlexGridSizer* grid_ = nullptr;
  wxPanel* panel_ = nullptr;
};

TEST_F(DialogWithSizers, FindsTheSizerDirectlyHoldingAControl) {
  struct Case {
    int id;
    wxSizer* expected;
  };
  // The panel is a window but no control: it is walked, not reported.
  const Case kCases[] = {{101, top_}, {102, nested_}, {103, grid_}, {104, nullptr}};
  for (const auto& c : kCases) EXPECT_EQ(FindSizerParent(dialog_, c.id), c.expected) << c.id;
  // An unknown id, and a control that no sizer of the tree holds.
  EXPECT_EQ(FindSizerParent(dialog_, 999), nullptr);
  EXPECT_EQ(FindSizerParent(dialog_, 105), nullptr);
  // The sizer that holds a sizer.
  FindSizerParentVisitor visitor;
  visitor.targetSizer = grid_;
  VisitDialog(dialog_, visitor);
  EXPECT_EQ(visitor.result, nested_);
}

// Records each call with the depth it came at.
class Recorder : public wxDialogExVisitor {
 public:
  void VisitBoxSizer(wxBoxSizer*) override { Note("box"); }
  void VisitStaticBoxSizer(wxStaticBoxSizer*) override { Note("staticbox"); }
  void VisitFlexGridSizer(wxFlexGridSizer*) override { Note("flexgrid"); }
  void VisitGridSizer(wxGridSizer*) override { Note("grid"); }
  void VisitButton(wxButton*) override { Note("button"); }
  void VisitStaticText(wxStaticText*) override { Note("text"); }
  void VisitChoice(wxChoice*) override { Note("choice"); }
  void VisitComboBox(wxComboBox*) override { Note("combo"); }
  void VisitStaticBox(wxStaticBox*) override { Note("staticboxcontrol"); }
  void VisitOtherControl(wxControl*) override { Note("other"); }
  void Note(const std::string& what) { calls += what + std::to_string(depth) + " "; }
  std::string calls;
};

TEST_F(DialogWithSizers, EachKindGetsItsOwnCall) {
  Recorder recorder;
  VisitDialog(dialog_, recorder);
  // The panel is no control: only its button is reported, one level below it.
  EXPECT_EQ(recorder.calls, "box0 button1 staticbox1 text2 flexgrid2 combo3 button2 ");
}

}  // namespace FindSizerParentVisitor_test
