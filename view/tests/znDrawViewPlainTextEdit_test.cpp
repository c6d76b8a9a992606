// The plain text field of edit requests without an edit mode of their own: Enter sets the item's
// text, a typed key starts a new text, and the label and annotation kinds ignore Enter there.
#include <gtest/gtest.h>

#include <memory>

#include <wx/textctrl.h>

#include "document/items/znLabel.h"
#include "document/items/znPointAttachment.h"
#include "document/model/znDocUndo.h"
#include "document/znDoc.h"
#include "document/znDocResolveConstraints.h"
#include "render/renderers/znEditRequest.h"
#include "view/tests/support/FigureViewTest.h"
#include "view/tests/support/YieldUntil.h"
#include "view/znEditRequestCallback.h"

namespace {

class PlainTextEditTest : public FigureViewTest {
 protected:
  void SetUp() override {
    FigureViewTest::SetUp();
    if (HasFatalFailure()) return;
    point = PointAt({300, 300});
    label = std::make_shared<znLabel>();
    document->AddItem(label);
    label->SetParent(point, 0);
    label->SetAttachment(std::make_shared<znPointAttachment>());
    ForgetSteps();
  }
  template <int Kind>
  std::shared_ptr<znEditRequest> Request() {
    auto request = std::make_shared<znEditRequestOfKind<static_cast<znEditKind>(Kind)>>();
    request->SetItem(label);
    request->rect = wxRect(300, 280, 30, 16);
    request->SetText(label->GetParentName());
    return request;
  }
  // Enter in the open field, as the field's own character.
  static void PressEnter(wxTextEditInPlace* editor) {
    wxKeyEvent enter(wxEVT_CHAR);
    enter.m_keyCode = WXK_RETURN;
    editor->GetTextCtrl()->GetEventHandler()->ProcessEvent(enter);
  }

  std::shared_ptr<znItem> point;
  std::shared_ptr<znLabel> label;
};

TEST_F(PlainTextEditTest, EnterSetsTheItemsTextAndATypedKeyStartsANewOne) {
  ASSERT_FALSE(label->GetParentName().empty());
  ASSERT_TRUE(view->StartTargetEdit(Request<0>(), nullptr, nullptr, nullptr, false));
  wxTextEditInPlace* editor = view->textEditor;
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->IsShown());
  EXPECT_EQ(editor->GetText(), label->GetParentName());
  editor->SetText("Q");
  PressEnter(editor);
  EXPECT_EQ(label->GetParentName(), "Q");
  ASSERT_TRUE(YieldUntil([&] { return view->textEditor == nullptr; }));

  wxKeyEvent typed(wxEVT_CHAR);
  typed.m_keyCode = 'R';
  typed.m_uniChar = 'R';
  ASSERT_TRUE(view->StartTargetEdit(Request<1>(), nullptr, nullptr, &typed, false));
  ASSERT_NE(view->textEditor, nullptr);
  EXPECT_EQ(view->textEditor->GetText(), "R");
  PressEnter(view->textEditor);
  EXPECT_EQ(label->GetParentName(), "R");
}

TEST_F(PlainTextEditTest, TheLabelAndAnnotationKindsIgnoreEnterInTheField) {
  const wxString name = label->GetParentName();
  for (const auto& request : {Request<3>(), Request<5>()}) {
    auto callback = std::make_shared<znEditRequestCallback>(request, document, nullptr, nullptr);
    ASSERT_TRUE(view->ShowTextEditInPlace(s_point(0, 0), "Z", wxFont(), callback));
    ASSERT_NE(view->textEditor, nullptr);
    PressEnter(view->textEditor);
    EXPECT_EQ(label->GetParentName(), name);
    ASSERT_TRUE(YieldUntil([&] { return view->textEditor == nullptr; }));
  }
}

// A field still open when its window goes is closed with it: its command's step and lock are
// released at once, storing nothing, and ending the field later reaches no document.
TEST_F(PlainTextEditTest, AFieldOpenWhenTheViewClosesGoesWithItAndStoresNothing) {
  auto undo = std::make_shared<znDocUndo>(document, "Outer");
  auto lock = std::make_shared<znDocResolveConstraints>(document);
  ASSERT_TRUE(view->StartPlainTextEdit(Request<0>(), undo, lock, nullptr));
  const std::weak_ptr<znDocUndo> heldUndo = undo;
  const std::weak_ptr<znDocResolveConstraints> heldLock = lock;
  undo.reset();
  lock.reset();
  wxWeakRef<wxTextEditInPlace> editor = view->textEditor;
  ASSERT_TRUE(editor);
  ASSERT_FALSE(heldUndo.expired());
  const wxString name = label->GetParentName();
  editor->SetText("Q");
  // Unchanged, the document closes without asking.
  document->Modify(false);
  ASSERT_TRUE(view->Close(true));
  canvas = nullptr;
  EXPECT_TRUE(heldUndo.expired());
  EXPECT_TRUE(heldLock.expired());
  EXPECT_TRUE(TakeSteps().empty());
  EXPECT_EQ(label->GetParentName(), name);
  ASSERT_TRUE(YieldUntil([&] { return !editor; }));
}

}  // namespace
