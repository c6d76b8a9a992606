// The export dialogs' interface and the toolkit's file chooser behind it.
#include "view/znExportDialogs.h"

#include "view/znToolkitExportDialogs.h"

namespace znExportDialogsFile {

// The slot is made on first use, so it can be called during static initialisation too; it holds
// null until Install fills it.
std::unique_ptr<znExportDialogs>& Installed() {
  static std::unique_ptr<znExportDialogs> installed;
  return installed;
}

}  // namespace znExportDialogsFile

znExportDialogs::~znExportDialogs() = default;

bool znExportDialogs::AskAppExport(wxWindow*, znDrawView*, znAppExportRequest&) {
  return false;
}

bool znExportDialogs::OffersAppExport(int) const {
  return false;
}

bool znExportDialogs::AskHtmlExport(wxWindow*, znDrawView*, znHtmlSettings&) {
  return false;
}

bool znExportDialogs::OffersHtmlExport() const {
  return false;
}

znExportDialogs& znExportDialogs::Get() {
  using namespace znExportDialogsFile;
  // Built on the first call and kept until the program ends, so this reference stays valid; one to
  // installed dialogs lasts only as long as their owner keeps them.
  static znToolkitExportDialogs toolkit;
  if (Installed()) return *Installed();
  return toolkit;
}

std::unique_ptr<znExportDialogs> znExportDialogs::Install(
    std::unique_ptr<znExportDialogs> dialogs) {
  // Moved out first, since assigning over the slot would destroy the old dialogs. Installing null
  // brings the toolkit's back.
  std::unique_ptr<znExportDialogs> previous = std::move(znExportDialogsFile::Installed());
  znExportDialogsFile::Installed() = std::move(dialogs);
  return previous;
}
