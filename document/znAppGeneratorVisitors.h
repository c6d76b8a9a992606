// The app generators an export runs over the figure: a Java or Mathematica applet, a
// JavaScript page and a Lua program. They hold what they are asked to generate with and yield
// empty texts until the generators of the app targets replace this unit.
#pragma once

#include <cstdint>
#include <functional>

#include <wx/string.h>

#include "document/znAppletSettings.h"
#include "document/znItemVisitor.h"

class znDoc;

// Target 0 a Java applet, 1 a Mathematica one.
class znAppletGeneratorVisitor : public znItemVisitor {
 public:
  znAppletGeneratorVisitor(znDoc* document, const znAppletSettings& settings, std::int32_t target)
      : document(document), settings(settings), target(target) {}

  void Generate();
  wxString GetText() const { return text_; }

  znDoc* document;
  znAppletSettings settings;
  std::int32_t target;
  // Told of every generation: the tests' view of what a generator was given.
  static std::function<void(const znAppletGeneratorVisitor&)> generated;

 private:
  wxString text_;
};

class znJavaScriptGeneratorVisitor : public znItemVisitor {
 public:
  znJavaScriptGeneratorVisitor(znDoc* document, const znAppletSettings& settings,
                               std::int32_t firstOption, const wxString& text,
                               std::int32_t secondOption)
      : document(document),
        settings(settings),
        firstOption(firstOption),
        text(text),
        secondOption(secondOption) {}

  void Generate();
  // The three texts in the generator's order.
  const wxString& GetText(int index) const { return texts_[index < 0 || index > 2 ? 0 : index]; }

  znDoc* document;
  znAppletSettings settings;
  std::int32_t firstOption;
  wxString text;
  std::int32_t secondOption;
  static std::function<void(const znJavaScriptGeneratorVisitor&)> generated;

 private:
  wxString texts_[3];
};

class znLuaGeneratorVisitor : public znItemVisitor {
 public:
  znLuaGeneratorVisitor(znDoc* document, const znAppletSettings& settings)
      : document(document), settings(settings) {}

  void Generate();
  wxString GetText() const { return text_; }

  znDoc* document;
  znAppletSettings settings;
  static std::function<void(const znLuaGeneratorVisitor&)> generated;

 private:
  wxString text_;
};
