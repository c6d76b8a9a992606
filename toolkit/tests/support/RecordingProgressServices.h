// Progress services for tests: record every update of every indicator opened, and answer Cancel
// at a chosen update.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "toolkit/ProgressServices.h"

class RecordingProgressServices : public ProgressServices {
 public:
  struct Update {
    int value;
    wxString message;
  };

  std::unique_ptr<ProgressIndicator> Open(const wxString& title, const wxString&, int maximum,
                                          wxWindow*, long) override {
    titles.push_back(title);
    maximums.push_back(maximum);
    return std::make_unique<Indicator>(*this);
  }

  std::vector<wxString> titles;
  std::vector<int> maximums;
  std::vector<Update> updates;
  // The update (counted from 0) that answers Cancel; none when negative.
  int cancelAt = -1;
  // Called at each update before it is answered.
  std::function<void()> onUpdate;

 private:
  class Indicator : public ProgressIndicator {
   public:
    explicit Indicator(RecordingProgressServices& owner) : owner_(owner) {}
    bool Update(int value, const wxString& message) override {
      if (owner_.onUpdate) owner_.onUpdate();
      owner_.updates.push_back({value, message});
      return static_cast<int>(owner_.updates.size()) - 1 != owner_.cancelAt;
    }

   private:
    RecordingProgressServices& owner_;
  };
};

// Installs a recorder for the life of the object and puts back what was installed before.
class ScopedProgressRecorder {
 public:
  ScopedProgressRecorder() {
    auto owned = std::make_unique<RecordingProgressServices>();
    recorder_ = owned.get();
    previous_ = ProgressServices::Install(std::move(owned));
  }
  ~ScopedProgressRecorder() { ProgressServices::Install(std::move(previous_)); }
  ScopedProgressRecorder(const ScopedProgressRecorder&) = delete;
  ScopedProgressRecorder& operator=(const ScopedProgressRecorder&) = delete;

  RecordingProgressServices* operator->() const { return recorder_; }

 private:
  RecordingProgressServices* recorder_;
  std::unique_ptr<ProgressServices> previous_;
};
