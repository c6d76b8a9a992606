// Makes a failed toolkit assertion fail the running test with its place and text, at once.
#pragma once

#include <gtest/gtest.h>

#include <wx/debug.h>
#include <wx/string.h>

// The toolkit's own handler opens a modal dialog, which under a virtual display waits for a click
// until the run's time-out; this one reports instead and lets the test go on.
inline void InstallFailingAssertHandler() {
  wxSetAssertHandler([](const wxString& file, int line, const wxString& function,
                        const wxString& condition, const wxString& message) {
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion failed in " << function.utf8_str().data() << ": "
        << condition.utf8_str().data() << (message.empty() ? "" : " - ")
        << message.utf8_str().data();
  });
}
