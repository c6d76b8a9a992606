// App generators for tests: they record what each export hands them and answer set texts.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "document/znAppGenerators.h"
#include "document/znAppletSettings.h"

// Stands in for the app generators during a test: an export appends its arguments to a shared call
// log, then runs the optional callback, and only then reads its answer from the preset texts. A
// callback can therefore inspect the call or change the texts for that same export. The scoped
// holder below installs one such recorder and gives the test access to it.
class RecordingAppGenerators : public znAppGenerators {
 public:
  enum Kind { kJavaScript, kLua, kJava, kMathematica };
  struct Call {
    Kind kind;
    // Not owned: usable only while the exported document lives, whereas the settings beside it are
    // a copy.
    znDoc* document;
    znAppletSettings settings;
    bool embedStyle = false;
    wxString styleSheet;
    bool showCredit = false;
  };

  void JavaScriptApp(znDoc& document, const znAppletSettings& settings, bool embedStyle,
                     const wxString& styleSheet, bool showCredit, wxString& pageHead,
                     wxString& program, wxString& pageTail) override {
    calls.push_back({kJavaScript, &document, settings, embedStyle, styleSheet, showCredit});
    Tell();
    pageHead = texts[0];
    program = texts[1];
    pageTail = texts[2];
  }
  wxString LuaApp(znDoc& document, const znAppletSettings& settings) override {
    return Record(kLua, document, settings);
  }
  wxString JavaApplet(znDoc& document, const znAppletSettings& settings) override {
    return Record(kJava, document, settings);
  }
  wxString MathematicaApplet(znDoc& document, const znAppletSettings& settings) override {
    return Record(kMathematica, document, settings);
  }

  std::vector<Call> calls;
  // The JavaScript page's head, program and tail; the others answer the program.
  wxString texts[3];
  // Told after each call is recorded.
  std::function<void(const Call&)> told;

 private:
  // The page-only fields are filled with false and empty, so they carry no information for these
  // three kinds.
  wxString Record(Kind kind, znDoc& document, const znAppletSettings& settings) {
    calls.push_back({kind, &document, settings, false, wxString(), false});
    Tell();
    return texts[1];
  }
  void Tell() {
    // The callback gets a reference into the vector, which another export made from inside it can
    // invalidate by growing the log.
    if (told) told(calls.back());
  }
};

// Installs recording generators for its lifetime and puts the previous ones back.
class ScopedRecordingAppGenerators {
 public:
  ScopedRecordingAppGenerators() {
    auto generators = std::make_unique<RecordingAppGenerators>();
    // Taken before the move, which leaves the local pointer null.
    recording_ = generators.get();
    previous_ = znAppGenerators::Install(std::move(generators));
  }
  // Nested scopes must end in reverse order, since each puts back what it found.
  ~ScopedRecordingAppGenerators() { znAppGenerators::Install(std::move(previous_)); }
  ScopedRecordingAppGenerators(const ScopedRecordingAppGenerators&) = delete;
  ScopedRecordingAppGenerators& operator=(const ScopedRecordingAppGenerators&) = delete;

  RecordingAppGenerators& operator*() const { return *recording_; }
  RecordingAppGenerators* operator->() const { return recording_; }

 private:
  // Not owned; ownership went to Install, so this serves only while the recorder stays installed.
  RecordingAppGenerators* recording_;
  std::unique_ptr<znAppGenerators> previous_;
};
