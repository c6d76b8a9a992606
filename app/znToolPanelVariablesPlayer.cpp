// The Variables panel's animation player: its states, the idle stepping and its images.
#include <cmath>
#include <numbers>

#include <wx/log.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>

#include "app/znApp.h"
#include "app/znToolPanelVariables.h"
#include "document/znDoc.h"
#include "toolkit/wxBitmapButtonEx.h"
#include "toolkit/wxImageFS.h"

namespace znToolPanelVariablesPlayer_cpp {

class ToolkitStopwatch final : public znToolPanelVariables::Stopwatch {
 public:
  void Start() override { watch_.Start(); }
  long Time() const override { return watch_.Time(); }

 private:
  wxStopWatch watch_;
};

constexpr const wchar_t* kModeImages[] = {L"TB32x16_anim_once.png", L"TB32x16_anim_cont.png",
                                          L"TB32x16_anim_once_pp.png", L"TB32x16_anim_cont_pp.png"};

// The clock's centre and the length of its hand, in pixels of the base image.
constexpr int kCentreX = 11, kCentreY = 13, kHand = 8;

void Toggle(wxBitmapButtonEx* button, bool down) {
  if (!button) return;
  button->SetToggled(down);
  button->Update();
}

// The red of the hand combined with the pixel by bitwise and: white turns red, black stays.
void Redden(wxImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) return;
  image.SetRGB(x, y, image.GetRed(x, y), 0, 0);
}

// The clock image of d seconds: one second is the hand at 12 o'clock; more is the slice that
// covers d/60 of a turn clockwise from 12 o'clock.
wxImage ClockOf(const wxImage& base, int seconds) {
  wxImage image = base.Copy();
  if (seconds == 1) {
    for (int y = kCentreY - kHand; y <= kCentreY; ++y) Redden(image, kCentreX, y);
  } else if (seconds > 1) {
    const double turn = seconds * 2 * std::numbers::pi / 60;
    for (int y = kCentreY - kHand - 1; y <= kCentreY + kHand + 1; ++y)
      for (int x = kCentreX - kHand - 1; x <= kCentreX + kHand + 1; ++x) {
        const double dx = x - kCentreX, dy = y - kCentreY;
        if (std::hypot(dx, dy) > kHand + 0.5) continue;
        double angle = std::atan2(dx, -dy);
        if (angle < 0) angle += 2 * std::numbers::pi;
        if ((dx == 0 && dy == 0) || angle <= turn + 1e-9) Redden(image, x, y);
      }
  }
  return image;
}

}  // namespace znToolPanelVariablesPlayer_cpp

znToolPanelVariables::Stopwatch::~Stopwatch() = default;

void znToolPanelVariables::SetStopwatch(std::unique_ptr<Stopwatch> stopwatch) {
  stopwatch_ = std::move(stopwatch);
  if (stopwatch_) stopwatch_->Start();
}

void znToolPanelVariables::LoadModeImages() {
  using namespace znToolPanelVariablesPlayer_cpp;
  if (!stopwatch_) SetStopwatch(std::make_unique<ToolkitStopwatch>());
  wxLogNull quiet;  // a missing image leaves its mode without one
  for (int mode = 0; mode < 4; ++mode) {
    wxImageFS image;
    if (!image.LoadFile(znApp::GetResourcePath(kModeImages[mode]), wxBITMAP_TYPE_PNG) ||
        !image.IsOk())
      continue;
    if (image.HasAlpha()) image.ConvertAlphaToMask(128);
    modeImages_[mode] = wxBitmap(image);
  }
  if (modeBitmap_) modeBitmap_->SetBitmap(modeImages_[0]);
}

void znToolPanelVariables::BuildDurationIcons() {
  using namespace znToolPanelVariablesPlayer_cpp;
  if (!duration_ || !durationBitmap_) return;
  const wxBitmap shown = durationBitmap_->GetBitmap();
  if (!shown.IsOk()) return;
  // Drawn pixel by pixel into masked bitmaps: a raster operation of the device context is a
  // plain copy under cairo.
  wxImage base = shown.ConvertToImage();
  if (base.HasAlpha()) base.ClearAlpha();
  base.SetMaskColour(255, 255, 255);
  durationBase_ = wxBitmap(base);
  durationImages_.clear();
  for (int d = 0; d < duration_->GetMin(); ++d) durationImages_.push_back(durationBase_);
  for (int d = duration_->GetMin(); d <= duration_->GetMax(); ++d)
    durationImages_.push_back(wxBitmap(ClockOf(base, d)));
}

const wxBitmap& znToolPanelVariables::GetDurationImage(int seconds) const {
  if (seconds >= 0 && static_cast<std::size_t>(seconds) < durationImages_.size())
    return durationImages_[static_cast<std::size_t>(seconds)];
  return durationBase_;
}

const wxBitmap& znToolPanelVariables::GetModeImage(int mode) const {
  static const wxBitmap kNone;
  return mode >= 0 && mode < 4 ? modeImages_[mode] : kNone;
}

void znToolPanelVariables::SetPlayerState(int state) {
  using znToolPanelVariablesPlayer_cpp::Toggle;
  if (state == playerState_) return;
  if (playerState_ == kPaused) Toggle(pause_, false);
  if (playerState_ == kPlaying) Toggle(play_, false);
  if (state == kPaused) Toggle(pause_, true);
  if (state == kPlaying && play_) {
    Toggle(play_, true);
    if (playerState_ == kStopped) {
      znVariable& variable = GetCurrentVariable();
      startValue_ = variable.value.Value().value;
      variable.value.SetValue(variable.minimum);
      direction_ = 1;
      clearTraces_ = true;
    }
    if (stopwatch_) stopwatch_->Start();
  }
  playerState_ = state;
}

double znToolPanelVariables::StopPlayer() {
  znVariable& variable = GetCurrentVariable();
  // Stopped already: the value stays where it is.
  if (playerState_ == kStopped) startValue_ = variable.value.Value().value;
  variable.value.SetValue(ZQReal(startValue_));
  SetPlayerState(kStopped);
  FitRange(1);
  ShowVariableDetails();
  ApplyVariable();
  return startValue_;
}

bool znToolPanelVariables::StepAnimation() {
  if (playerState_ != kPlaying) return false;
  znVariable& variable = GetCurrentVariable();
  const double rate = variable.GetAnimationStep();
  const double step = (stopwatch_ ? static_cast<double>(stopwatch_->Time()) : 0.0) * rate;
  if (stopwatch_) stopwatch_->Start();
  const double minimum = variable.minimum.value, maximum = variable.maximum.value;
  const int mode = variable.animationMode;
  double next = variable.value.Value().value;
  if (direction_ > 0) {
    next += step;
    if (next >= maximum) {
      if (mode == 1) {
        next = minimum;
        clearTraces_ = true;
        tracesActive_ = false;
      } else if (mode == 2 || mode == 3) {
        direction_ = -1;
        next = maximum;
      } else {
        tracesActive_ = false;
        next = StopPlayer();
      }
    }
  } else {
    next -= step;
    if (next <= minimum) {
      if (mode == 3) {
        direction_ = 1;
        next = minimum;
      } else {
        next = StopPlayer();
      }
    }
  }
  // Looked up again: stopping applied the variable, and the figure may have renewed its records.
  GetCurrentVariable().value.SetValue(ZQReal(next));
  FitRange(1);
  ShowVariableDetails();
  ApplyVariable();
  UpdateTraces(VariableDocument());
  return playerState_ == kPlaying;
}

void znToolPanelVariables::OnIdle(wxIdleEvent& event) {
  event.Skip();
  // Without more idle events asked for, GTK sends none until the next input.
  if (StepAnimation()) event.RequestMore();
}
