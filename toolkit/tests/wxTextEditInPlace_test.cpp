// The in-place editor's growth with its text and its one report of how the edit ended.
#include "toolkit/wxTextEditInPlace.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/time.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>
#include <vector>

#include "toolkit/tests/support/TestWindowManager.h"

namespace {

class RecordingEditCallback : public wxTextEditInPlace::Callback {
 public:
  void EditDone(wxTextEditInPlace* editor, int keyCode) override {
    codes.push_back(keyCode);
    texts.push_back(editor->GetText());
  }
  std::vector<int> codes;
  std::vector<wxString> texts;
};

class TextEditInPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "view", wxPoint(50, 50), wxSize(500, 300));
    frame->Show();
    callback = std::make_shared<RecordingEditCallback>();
    editor = std::make_unique<wxTextEditInPlace>(frame, wxPoint(120, 140), wxSize(60, 20), 200,
                                                 *wxNORMAL_FONT, callback);
    editor->Show();
  }
  void TearDown() override {
    editor.reset();
    frame->Destroy();
  }
  void Key(int code) {
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = code;
    event.SetEventObject(editor->GetTextCtrl());
    editor->GetTextCtrl()->GetEventHandler()->ProcessEvent(event);
  }
  void LoseFocus() {
    wxFocusEvent event(wxEVT_KILL_FOCUS, editor->GetTextCtrl()->GetId());
    event.SetEventObject(editor->GetTextCtrl());
    editor->GetTextCtrl()->GetEventHandler()->ProcessEvent(event);
  }
  int FieldWidth() const { return editor->GetTextCtrl()->GetClientSize().x; }

  wxFrame* frame = nullptr;
  std::shared_ptr<RecordingEditCallback> callback;
  std::unique_ptr<wxTextEditInPlace> editor;
};

TEST_F(TextEditInPlaceTest, TheFieldGrowsWithItsTextBetweenItsBounds) {
  EXPECT_EQ(FieldWidth(), 60);
  EXPECT_EQ(editor->GetMinWidth(), 60);
  EXPECT_EQ(editor->GetMaxWidth(), 200);
  editor->GetTextCtrl()->AppendText("abcdefgh");
  const int some = FieldWidth();
  EXPECT_GT(some, 60);
  EXPECT_LT(some, 200);
  editor->GetTextCtrl()->AppendText(wxString('W', 80));
  EXPECT_EQ(FieldWidth(), 200);
  // The dialog holds the field and nothing more.
  EXPECT_EQ(editor->GetClientSize(), editor->GetTextCtrl()->GetSize());
  editor->GetTextCtrl()->Remove(0, editor->GetTextCtrl()->GetLastPosition());
  EXPECT_EQ(FieldWidth(), 60);
  EXPECT_TRUE(callback->codes.empty());
}

TEST_F(TextEditInPlaceTest, SetTextSelectsAllOfIt) {
  editor->SetText("a label of some length");
  EXPECT_EQ(editor->GetText(), "a label of some length");
  long from = -1, to = -1;
  editor->GetTextCtrl()->GetSelection(&from, &to);
  EXPECT_EQ(from, 0);
  EXPECT_EQ(to, 22);
  EXPECT_GT(FieldWidth(), 60);
}

TEST_F(TextEditInPlaceTest, EscapeCancelsAndNothingMoreIsReported) {
  editor->SetText("draft");
  Key(WXK_ESCAPE);
  EXPECT_EQ(callback->codes, std::vector<int>{27});
  EXPECT_EQ(editor->GetReturnCode(), wxID_CANCEL);
  EXPECT_FALSE(editor->IsShown());
  Key(WXK_RETURN);
  LoseFocus();
  EXPECT_EQ(callback->codes.size(), 1u);
}

TEST_F(TextEditInPlaceTest, EnterOrAClickElsewhereCommits) {
  editor->SetText("done");
  Key(WXK_RETURN);
  EXPECT_EQ(callback->codes, std::vector<int>{13});
  EXPECT_EQ(callback->texts, std::vector<wxString>{"done"});
  EXPECT_EQ(editor->GetReturnCode(), wxID_OK);
  Key(WXK_ESCAPE);
  EXPECT_EQ(callback->codes.size(), 1u);

  auto second = std::make_shared<RecordingEditCallback>();
  wxTextEditInPlace other(frame, wxPoint(10, 10), wxSize(40, 20), 10, *wxNORMAL_FONT, second);
  EXPECT_EQ(other.GetMaxWidth(), 40);
  wxFocusEvent lost(wxEVT_KILL_FOCUS, other.GetTextCtrl()->GetId());
  other.GetTextCtrl()->GetEventHandler()->ProcessEvent(lost);
  EXPECT_EQ(second->codes, std::vector<int>{13});
  EXPECT_EQ(other.GetReturnCode(), wxID_OK);
}

}  // namespace

namespace {

// The same edits as a user makes them: keys and clicks through the display, with focus.
class TextEditInPlaceUserTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { windowManager = new TestWindowManager; }
  static void TearDownTestSuite() {
    delete windowManager;
    windowManager = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(windowManager->Running());
    frame = new wxFrame(nullptr, wxID_ANY, "view", wxPoint(50, 50), wxSize(500, 300));
    auto* panel = new wxPanel(frame);
    panel->SetFocus();
    frame->Show();
    frame->Raise();
    // The manager hands a new dialog the focus only when its parent has it: on a loaded machine
    // the frame can be mapped after the editor, which then never becomes active.
    ASSERT_TRUE(WaitFor([&] { return frame->IsActive(); }, [&] { frame->Raise(); }));
    callback = std::make_shared<RecordingEditCallback>();
  }
  void TearDown() override {
    editor.reset();
    frame->Destroy();
  }
  void Open() {
    editor = std::make_unique<wxTextEditInPlace>(frame, frame->ClientToScreen(wxPoint(40, 40)),
                                                 wxSize(60, 20), 200, *wxNORMAL_FONT, callback);
    editor->Show();
    editor->Raise();
    editor->GetTextCtrl()->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == editor->GetTextCtrl(); }));
    // Keys reach the field only once the window manager has made the editor the active window.
    ASSERT_TRUE(WaitFor([&] { return editor->IsActive(); }, [&] { editor->Raise(); }));
    // The toolkit's focus comes before the window manager's: keys sent at once can go astray.
    Settle();
  }
  // Returns as soon as the condition holds; the limit only matters on a loaded machine. The
  // nudge repeats a request each second that the manager may have dropped (a raise it received
  // before it managed the window, say).
  static bool WaitFor(const std::function<bool()>& condition,
                      const std::function<void()>& nudge = {}) {
    const wxLongLong start = wxGetLocalTimeMillis();
    wxLongLong lastNudge = start;
    while (wxGetLocalTimeMillis() < start + 30000) {
      wxTheApp->Yield();
      if (condition()) return true;
      if (nudge && wxGetLocalTimeMillis() - lastNudge >= 1000) {
        nudge();
        lastNudge = wxGetLocalTimeMillis();
      }
      wxMilliSleep(10);
    }
    return false;
  }
  // Lets late events (a second end, the focus moving on) arrive.
  static void Settle() {
    for (int i = 0; i < 20; ++i) {
      wxTheApp->Yield();
      wxMilliSleep(10);
    }
  }
  int FieldWidth() const { return editor->GetTextCtrl()->GetClientSize().x; }

  static TestWindowManager* windowManager;
  wxFrame* frame = nullptr;
  std::shared_ptr<RecordingEditCallback> callback;
  std::unique_ptr<wxTextEditInPlace> editor;
  wxUIActionSimulator simulator;
};

TestWindowManager* TextEditInPlaceUserTest::windowManager = nullptr;

TEST_F(TextEditInPlaceUserTest, TypingWidensTheFieldAndEscapeCancels) {
  Open();
  simulator.Text("wide text typed here");
  ASSERT_TRUE(WaitFor([&] { return editor->GetText() == "wide text typed here"; }));
  EXPECT_GT(FieldWidth(), 60);
  EXPECT_LE(FieldWidth(), 200);
  simulator.Char(WXK_ESCAPE);
  ASSERT_TRUE(WaitFor([&] { return !callback->codes.empty(); }));
  Settle();
  EXPECT_EQ(callback->codes, std::vector<int>{27});
  EXPECT_EQ(editor->GetReturnCode(), wxID_CANCEL);
}

TEST_F(TextEditInPlaceUserTest, EnterAndAClickElsewhereCommit) {
  Open();
  simulator.Text("ok");
  WaitFor([&] { return editor->GetText() == "ok"; });
  simulator.Char(WXK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return !callback->codes.empty(); }));
  EXPECT_EQ(callback->codes, std::vector<int>{13});
  EXPECT_EQ(callback->texts, std::vector<wxString>{"ok"});

  callback = std::make_shared<RecordingEditCallback>();
  Open();
  simulator.MouseMove(frame->ClientToScreen(wxPoint(400, 250)));
  simulator.MouseClick();
  ASSERT_TRUE(WaitFor([&] { return !callback->codes.empty(); }));
  Settle();
  EXPECT_EQ(callback->codes, std::vector<int>{13});
  EXPECT_EQ(editor->GetReturnCode(), wxID_OK);
}

}  // namespace
