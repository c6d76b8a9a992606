// The app generators an export runs over the figure: a Java or Mathematica applet, a
// JavaScript page and a Lua program. They hold what they are asked to generate with and yield
// empty texts until the generators of the app targets replace this unit.
#pragma once

#include <cstdint>
#include <functional>

#include <wx/string.h>

#include "document/items/znItemVisitor.h"
#include "document/znAppletSettings.h"

class znDoc;

// Target 0 a Java applet, 1 a Mathematica one.
class znAppletGeneratorVisitor : public znItemVisitor {
 public:
  znAppletGeneratorVisitor(znDoc* doc, const znAppletSettings& appletSettings,
                           std::int32_t targetKind)
      : document(doc), settings(appletSettings), target(targetKind) {}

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
  znJavaScriptGeneratorVisitor(znDoc* doc, const znAppletSettings& appletSettings,
                               std::int32_t first, const wxString& pageText, std::int32_t second)
      : document(doc),
        settings(appletSettings),
        firstOption(first),
        text(pageText),
        secondOption(second) {}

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
  znLuaGeneratorVisitor(znDoc* doc, const znAppletSettings& appletSettings)
      : document(doc), settings(appletSettings) {}

  void Generate();
  wxString GetText() const { return text_; }

  znDoc* document;
  znAppletSettings settings;
  static std::function<void(const znLuaGeneratorVisitor&)> generated;

 private:
  wxString text_;
};
