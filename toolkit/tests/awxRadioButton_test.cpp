// Tests of the mode radio buttons and their group: what a click sends, and that pressing by id
// only changes what the buttons show.
#include "toolkit/awxRadioButton.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <vector>

namespace awxRadioButton_test {

// Drives three radio buttons and their group inside a real frame and compares what they show with
// what they send. Every menu or button event reaching the panel is put in one list, so a test can
// check the picture through Shown and the events through that list. Click feeds mouse events
// straight into a button's handler, while PressById and ReleaseAll act on the group. The frame is
// the root of the windows and has to exist before the panel, as the panel has to before the
// buttons.
class RadioGroup : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, L"radio");
    panel = new wxPanel(frame);
    wxBitmap bitmap(16, 16);
    for (int i = 0; i < 3; ++i) {
      buttons.push_back(new awxRadioButton(panel, 1000 + i, wxDefaultPosition, wxSize(20, 20),
                                           bitmap, wxNullBitmap, wxNullBitmap, wxNullBitmap));
    }
    group = new awxRadioButtonBox(panel);
    for (awxRadioButton* button : buttons) group->Add(button);
    // Menu commands are stored as the id and button events as its negative, so 1002 and -1002
    // would tell the two kinds apart.
    panel->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { commands.push_back(event.GetId()); });
    panel->Bind(wxEVT_BUTTON,
                [this](wxCommandEvent& event) { commands.push_back(-event.GetId()); });
  }
  // Destroying the frame takes its child windows along, so the panel and buttons are not deleted
  // separately.
  void TearDown() override { frame->Destroy(); }

  // The mouse pressed and released over the button, as the toolkit delivers it.
  static void Click(awxButton* button) {
    // The order matters: the pointer enters, then the button goes down and up. ProcessEvent runs
    // the handlers before it returns, so the result can be checked right after Click.
    for (wxEventType type : {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
      wxMouseEvent mouse(type);
      mouse.SetEventObject(button);
      mouse.SetId(button->GetId());
      button->GetEventHandler()->ProcessEvent(mouse);
    }
  }
  std::vector<bool> Shown() const {
    std::vector<bool> down;
    for (awxRadioButton* button : buttons)
      down.push_back(button->GetState() == awxButton::State::Selected);
    return down;
  }

  // None of these pointers owns its window; the window hierarchy does.
  wxFrame* frame = nullptr;
  wxPanel* panel = nullptr;
  awxRadioButtonBox* group = nullptr;
  std::vector<awxRadioButton*> buttons;
  std::vector<int> commands;
};

TEST_F(RadioGroup, TheGroupIsAHiddenWindowNamedPanelThatEveryButtonKnows) {
  EXPECT_FALSE(group->IsShown());
  EXPECT_EQ(group->GetName(), L"panel");
  EXPECT_EQ(group->GetCount(), 3u);
  for (awxRadioButton* button : buttons) EXPECT_EQ(button->GetGroup(), group);
}

// The steps run on the same group without a reset, so each row's expected picture depends on the
// rows before it. That is how the unknown id 4711 is seen to leave 1002 down.
TEST_F(RadioGroup, PressingByIdShowsOneButtonDownAndSendsNothing) {
  struct Step {
    int press;  // 0 releases all
    std::vector<bool> shown;
  };
  const Step kSteps[] = {
      {1001, {false, true, false}}, {1002, {false, false, true}},
      {4711, {false, false, true}},  // an id no button has changes nothing
      {0, {false, false, false}},   {1000, {true, false, false}},
  };
  for (const Step& step : kSteps) {
    if (step.press)
      group->PressById(step.press);
    else
      group->ReleaseAll();
    EXPECT_EQ(Shown(), step.shown) << step.press;
  }
  EXPECT_TRUE(commands.empty());
}

TEST_F(RadioGroup, AClickOnAButtonThatIsUpSendsItsMenuCommandOnceAndReleasesTheOthers) {
  // Puts the first button down without an event, so that the click has one to release and the list
  // still starts empty.
  group->PressById(1000);
  Click(buttons[2]);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(commands, std::vector<int>{1002});
  // Down already: nothing is sent and nothing changes.
  Click(buttons[2]);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(commands, std::vector<int>{1002});
}

// This button is not added to the group; its event arrives as -2000, where a menu command would
// have been 2000.
TEST_F(RadioGroup, APushButtonStillSendsItsButtonEventAndStaysUp) {
  auto* push = new awxButton(panel, 2000, wxDefaultPosition, wxSize(20, 20), wxBitmap(16, 16),
                             wxNullBitmap, wxNullBitmap, wxNullBitmap);
  Click(push);
  EXPECT_EQ(commands, std::vector<int>{-2000});
  EXPECT_FALSE(push->IsPressed());
}

TEST_F(RadioGroup, AButtonDestroyedBeforeItsGroupLeavesTheList) {
  buttons[1]->Destroy();
  // Destroying a child window deletes it right away, so its pointer must leave the fixture's list
  // before Shown or anything else uses it.
  buttons.erase(buttons.begin() + 1);
  EXPECT_EQ(group->GetCount(), 2u);
  EXPECT_TRUE(group->PressById(1002));
  EXPECT_FALSE(group->PressById(1001));
}

}  // namespace awxRadioButton_test
