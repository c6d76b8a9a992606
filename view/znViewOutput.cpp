// The output window's interface and its stand-in, an empty panel without pages.
#include "view/znViewOutput.h"

#include <wx/panel.h>

znViewOutput::~znViewOutput() = default;

namespace {

class EmptyOutputWindow : public znViewOutput {
 public:
  EmptyOutputWindow(wxWindow* parent, int id) : panel_(new wxPanel(parent, id)) { panel_->Hide(); }
  wxWindow* GetPanel() override { return panel_; }
  void RefreshPages() override {}
  bool IsEmpty() const override { return true; }

 private:
  // Owned by its parent window.
  wxPanel* panel_;
};

znViewOutput::Factory& OutputFactory() {
  static znViewOutput::Factory factory;
  return factory;
}

}  // namespace

void znViewOutput::SetFactory(Factory factory) {
  OutputFactory() = std::move(factory);
}

std::unique_ptr<znViewOutput> znViewOutput::Create(znDoc* document, wxWindow* parent, int id) {
  if (const Factory& factory = OutputFactory()) return factory(document, parent, id);
  return std::make_unique<EmptyOutputWindow>(parent, id);
}
