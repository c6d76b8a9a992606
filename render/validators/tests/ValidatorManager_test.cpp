// A chain of validators stops at its first failure and shows at most one message.
#include "render/validators/ValidatorManager.h"

#include <gtest/gtest.h>

#include "engine/parser/AlgebraParser.h"
#include "toolkit/tests/support/RecordingScreenServices.h"

namespace ValidatorManager_test {

// Passes or fails as told and counts its tests.
class CountingValidator final : public Validator {
 public:
  explicit CountingValidator(bool passes, const char* message = "bad")
      : passes_(passes), message_(message) {}
  // Counts even a failing test, so the counters show exactly how far a chain ran; the expression
  // itself is ignored.
  bool Test(const SymExpression&) override {
    ++tests;
    return Store(passes_);
  }
  wxString GetMessage() const override { return message_; }
  int tests = 0;

 private:
  bool passes_;
  const char* message_;
};

SymExpression Seven() {
  AlgebraParser parser(1);
  return parser.Parse(L"7", true);
}

TEST(ValidatorManager, SilentValidationStopsAtTheFirstFailure) {
  ScopedScreenRecorder screen;
  // The validators are declared before the manager, which receives their addresses, so they
  // outlive it.
  CountingValidator first(true), second(false), third(true);
  ValidatorManager manager(Seven());
  manager.Add(&first);
  manager.Add(&second);
  manager.Add(&third);
  // The failure gives 1 although no box was shown and no button was pressed.
  EXPECT_EQ(manager.Validate(false), 1);
  EXPECT_EQ(first.tests, 1);
  EXPECT_EQ(second.tests, 1);
  EXPECT_EQ(third.tests, 0);
  EXPECT_TRUE(screen->messages.empty());
}

TEST(ValidatorManager, ReportingShowsOneBoxAndAnswersTheButton) {
  struct Case {
    int answer;
    int result;
  };
  // With reporting on, the result depends on the button: OK gives 1 as in silent validation, while
  // Cancel and No both give 2.
  for (const Case c : {Case{wxOK, 1}, Case{wxCANCEL, 2}, Case{wxNO, 2}}) {
    ScopedScreenRecorder screen;
    screen->messageAnswer = c.answer;
    // The third validator would fail too, so a chain that ran past the second would raise its
    // count and could show another box.
    CountingValidator first(true), second(false, "second is wrong"), third(false);
    ValidatorManager manager(Seven());
    manager.Add(&first);
    manager.Add(&second);
    manager.Add(&third);
    EXPECT_EQ(manager.Validate(true), c.result);
    EXPECT_EQ(third.tests, 0);
    // ASSERT rather than EXPECT, because the lines below index the first message and must not run
    // on an empty list.
    ASSERT_EQ(screen->messages.size(), 1u);
    EXPECT_EQ(screen->messages[0].text, "second is wrong");
    EXPECT_EQ(screen->messages[0].caption, "Input Error");
    EXPECT_EQ(screen->messages[0].style, wxOK | wxCANCEL | wxICON_ERROR);
  }
}

TEST(ValidatorManager, PassingAndEmptyChainsAnswerZeroAndShowNothing) {
  ScopedScreenRecorder screen;
  ValidatorManager empty(Seven());
  EXPECT_EQ(empty.Validate(false), 0);
  EXPECT_EQ(empty.Validate(true), 0);
  CountingValidator a(true), b(true);
  ValidatorManager passing(Seven());
  passing.Add(&a);
  passing.Add(&b);
  EXPECT_EQ(passing.Validate(true), 0);
  // The count shows that the 0 comes from a chain that was run to its last validator, not from one
  // that was skipped.
  EXPECT_EQ(b.tests, 1);
  // Report called directly after a passed test also answers 0, and the check below covers it along
  // with the three validations.
  EXPECT_EQ(a.Report(), 0);
  EXPECT_TRUE(screen->messages.empty());
}

}  // namespace ValidatorManager_test
