// The app exports, each through the installed generators.
#include "document/znAppGenerators.h"
#include "document/znDoc.h"

namespace {

std::unique_ptr<znAppGenerators>& Installed() {
  // Built on the first call and handed out by reference, so Get and Install work on the same slot.
  // It holds null until something is installed.
  static std::unique_ptr<znAppGenerators> generators;
  return generators;
}

}  // namespace

znAppGenerators::~znAppGenerators() = default;

// The pointer is borrowed: it stays good only while the installed object lives, so it should not
// be kept across an Install.
znAppGenerators* znAppGenerators::Get() {
  return Installed().get();
}

std::unique_ptr<znAppGenerators> znAppGenerators::Install(
    std::unique_ptr<znAppGenerators> generators) {
  // The old generators are moved out before the slot is overwritten, as the assignment would
  // otherwise destroy them. The caller owns what is returned and can install it again later;
  // installing null leaves the exports without generators.
  std::unique_ptr<znAppGenerators> previous = std::move(Installed());
  Installed() = std::move(generators);
  return previous;
}

void znDoc::ExportJavaScriptApp(wxString& first, wxString& second, wxString& third,
                                std::int32_t firstOption, const wxString& text,
                                std::int32_t secondOption) {
  // Cleared up front, so with no generators installed the caller gets three empty strings instead
  // of its old text.
  first.clear();
  second.clear();
  third.clear();
  if (znAppGenerators* generators = znAppGenerators::Get())
    generators->JavaScriptApp(*this, appletSettings, firstOption != 0, text, secondOption != 0,
                              first, second, third);
  Modify(true);
}

void znDoc::ExportLuaApp(wxString& program) {
  znAppGenerators* generators = znAppGenerators::Get();
  program = generators ? generators->LuaApp(*this, appletSettings) : wxString();
  Modify(true);
}

wxString znDoc::ExportJavaApplet() {
  znAppGenerators* generators = znAppGenerators::Get();
  wxString program = generators ? generators->JavaApplet(*this, appletSettings) : wxString();
  Modify(true);
  return program;
}

wxString znDoc::ExportMathematicaApplet() {
  znAppGenerators* generators = znAppGenerators::Get();
  // The one export here that does not call Modify.
  return generators ? generators->MathematicaApplet(*this, appletSettings) : wxString();
}
