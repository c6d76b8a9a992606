// A walk along a parameter with a window of three points whose step adapts to what the window
// shows.
#include "engine/simplify/VariableStepWalker.h"

#include <cmath>

#include "engine/core/AlgebraCancel.h"

namespace {

// Halving from any double reaches zero in about 1100 steps, doubling overflows sooner.
constexpr int kMaxAdaptations = 2200;

bool IsUsable(ZQReal x) {
  return x.IsFinite() && std::isfinite(x.value);
}

}  // namespace

VariableStepWalker::VariableStepWalker(ZQReal lo, ZQReal hi, ZQReal step, bool twoPointMode)
    : step_(step),
      state_(twoPointMode ? 2 : 1),
      savedState_(state_),
      minimumStep_(ZQReal(0.1) * step),
      maximumStep_(ZQReal(5) * step),
      twoPointMode_(twoPointMode),
      lo_(lo),
      hi_(hi) {
  usable_ = IsUsable(lo) && IsUsable(hi) && IsUsable(step) && step.value > 0;
  // 1e-8 absorbs the rounding of the accumulated parameter; a walk over a range far smaller
  // than that takes a slack in proportion, else it would end before its first window.
  endSlack_ = usable_ ? ZQReal(std::fmin(1e-8, 1e-6 * step.value)) : ZQReal(1e-8);
  t_[2] = lo;
}

void VariableStepWalker::PlaceFirstPoints() {
  if (twoPointMode_) {
    SetPoint(2, lo_);
    return;
  }
  // So that the first Start, moving by one point, gives lo, lo + h, lo + 2h.
  SetPoint(1, lo_);
  SetPoint(2, lo_ + step_);
}

void VariableStepWalker::CopyPoint(int from, int to) {
  t_[to] = t_[from];
}

void VariableStepWalker::SetPoint(int i, ZQReal t) {
  t_[i] = t;
}

void VariableStepWalker::Save() {
  savedStep_ = step_;
  savedState_ = state_;
  for (int i = 0; i < 3; ++i) savedT_[i] = t_[i];
}

void VariableStepWalker::Restore() {
  step_ = savedStep_;
  state_ = savedState_;
  for (int i = 0; i < 3; ++i) t_[i] = savedT_[i];
}

void VariableStepWalker::Start() {
  if (state_ == 2) {
    CopyPoint(2, 0);
    SetPoint(1, t_[0] + step_);
    SetPoint(2, t_[1] + step_);
    return;
  }
  CopyPoint(1, 0);
  CopyPoint(2, 1);
  SetPoint(2, t_[1] + step_);
  if (twoPointMode_) state_ = 2;
}

void VariableStepWalker::Shrink() {
  CopyPoint(1, 2);
  step_ = step_ * ZQReal(0.5);
  SetPoint(1, t_[0] + step_);
}

void VariableStepWalker::Grow() {
  CopyPoint(0, 1);
  step_ = step_ * ZQReal(2);
  state_ = 1;
  Start();
}

bool VariableStepWalker::IsFinished() const {
  return t_[0] > hi_ - endSlack_;
}

bool VariableStepWalker::Step() {
  if (!usable_) return false;
  AlgebraCancel::CheckCancel();
  if (++steps_ > kMaxSteps) {
    usable_ = false;
    return false;
  }
  const ZQReal before = t_[0];
  Start();
  const int first = Check();
  int current = first;
  for (int i = 0; current != 0 && i < kMaxAdaptations; ++i) {
    // The last change overshot: a growth that made the window too coarse is undone.
    if (current != first) {
      if (first == 1) Restore();
      break;
    }
    if (current < 0) {
      if (!(step_ > minimumStep_)) break;
      Save();
      Shrink();
    } else {
      if (!(step_ < maximumStep_ && t_[0] < hi_ - ZQReal(2) * step_)) break;
      Save();
      Grow();
    }
    current = Check();
  }
  // A step lost against the parameter would repeat the same window for ever.
  if (!(t_[1] > t_[0]) || !(t_[2] > t_[1]) || (steps_ > 1 && !(t_[0] > before))) {
    usable_ = false;
    return false;
  }
  return !IsFinished();
}
