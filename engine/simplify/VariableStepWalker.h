// A walk along a parameter with a window of three points whose step adapts to what the window
// shows.
#pragma once

#include "engine/core/ZQReal.h"

// A subclass judges the window t0 < t1 < t2 through Check and says what a point carries. The
// step stays between the minimum (0.1 of the initial step, or what the owner sets) and 5 times
// the initial step; within one Step it only halves or only doubles.
//
// Two-point mode: the first window is lo, lo + h, lo + 2h and every later Start computes two
// new points unless the owner sets state 1. One-point mode: every Start computes one point; the
// first window is still lo, lo + h, lo + 2h, all three computed.
class VariableStepWalker {
 public:
  VariableStepWalker(ZQReal lo, ZQReal hi, ZQReal step, bool twoPointMode);
  VariableStepWalker(const VariableStepWalker&) = delete;
  VariableStepWalker& operator=(const VariableStepWalker&) = delete;
  virtual ~VariableStepWalker() = default;

  // Moves the window on and adapts the step; false once the window starts past the end (less
  // 1e-8, or a millionth of the step when that is smaller). The last window may reach past hi.
  // A walk with a step or an end that is not a positive finite number, or one that stops
  // advancing, ends at once; every walk ends after kMaxSteps windows. Polls the cancel hook.
  bool Step();

  ZQReal T(int i) const { return t_[i]; }
  ZQReal StepSize() const { return step_; }
  ZQReal MinimumStep() const { return minimumStep_; }
  void SetMinimumStep(ZQReal minimum) { minimumStep_ = minimum; }

  static constexpr int kMaxSteps = 1000000;

 protected:
  // -1 the window is too coarse (shrink), 1 too fine (grow), 0 right.
  virtual int Check() = 0;
  virtual void CopyPoint(int from, int to);
  virtual void SetPoint(int i, ZQReal t);
  virtual void Save();
  virtual void Restore();

  // Places the first points; called by the subclass constructor once its points can be
  // computed.
  void PlaceFirstPoints();

  void Start();
  void Shrink();
  void Grow();
  bool IsFinished() const;

  ZQReal step_;
  ZQReal savedStep_;
  // 1: the next Start moves the window by one point; 2: by two.
  int state_ = 1;
  int savedState_ = 1;
  ZQReal minimumStep_;
  ZQReal maximumStep_;
  bool twoPointMode_;
  ZQReal savedT_[3];
  ZQReal lo_;
  ZQReal hi_;
  ZQReal t_[3];

 private:
  ZQReal endSlack_;
  bool usable_ = true;
  int steps_ = 0;
};
