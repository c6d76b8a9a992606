// The base of the checks a typed value passes before it is applied.
#pragma once

#include <wx/string.h>

#include <initializer_list>

#include "engine/simplify/SymExpression.h"

// A check keeps the outcome of its last test, so its message describes that test.
class Validator {
 public:
  // Runs the check and stores its outcome; shows nothing.
  virtual bool Test(const SymExpression& value) = 0;
  virtual bool Passed() const { return passed_; }
  // What is wrong, translated when asked.
  virtual wxString GetMessage() const = 0;
  // 0 after a pass; else shows the message (caption "Input Error", OK and Cancel) and answers 1
  // for OK and 2 for anything else.
  virtual int Report() const;
  // Test, then Report on a failure.
  virtual int Check(const SymExpression& value);

 protected:
  ~Validator() = default;
  bool Store(bool passed) { return passed_ = passed; }
  // The template's %f, %.1e and %d filled in order with the C locale's spelling, whatever the
  // user's locale: a decimal point, never a comma.
  static wxString FormatNumbers(const wxString& format, std::initializer_list<double> values);

 private:
  bool passed_ = false;
};
