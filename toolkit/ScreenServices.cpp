// What model code asks of the screen (message boxes, yes/no questions, the busy cursor, the
// colour depth) behind one replaceable interface, so that the model itself shows no dialog.
#include "toolkit/ScreenServices.h"

#include <wx/defs.h>

namespace {

class SilentScreenServices : public ScreenServices {
 public:
  int ShowMessage(const wxString&, const wxString&, long style) override {
    return (style & wxYES_NO) ? wxNO : wxOK;
  }
  bool AskYesNo(const wxString&, const wxString&) override { return false; }
  void BeginBusy() override {}
  void EndBusy() override {}
  int ScreenDepth() override { return 24; }
};

std::unique_ptr<ScreenServices>& Installed() {
  static std::unique_ptr<ScreenServices> installed;
  return installed;
}

}  // namespace

ScreenServices::~ScreenServices() = default;

ScreenServices& ScreenServices::Get() {
  static SilentScreenServices silent;
  auto& installed = Installed();
  return installed ? *installed : silent;
}

std::unique_ptr<ScreenServices> ScreenServices::Install(std::unique_ptr<ScreenServices> services) {
  auto previous = std::move(Installed());
  Installed() = std::move(services);
  return previous;
}
