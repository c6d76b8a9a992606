// The result defaults in the settings store.
#include "document/znResultSettingsStore.h"

#include <wx/confbase.h>

#include "document/results/znResultSettings.h"
#include "document/results/znResultSizeLimit.h"
#include "fileformat/xml/znDocXmlVocabulary.h"
#include "toolkit/wxConfigEx.h"

namespace {

// Changes the store's path for its lifetime.
class ResultStorePath {
 public:
  // The current path is saved before it is replaced. The store must not be null and must outlive
  // this object.
  ResultStorePath(wxConfigBase* store, const wxString& path)
      : store_(store), saved_(store->GetPath()) {
    store_->SetPath(path);
  }
  // Restoring in the destructor covers every way out of the scope, an early return included.
  ~ResultStorePath() { store_->SetPath(saved_); }

 private:
  wxConfigBase* store_;
  wxString saved_;
};

// The flag is written only after a successful read, so a caller's preset default survives a
// missing key.
void ResultStoreReadFlag(wxConfigBase* store, const char* key, std::uint8_t& flag) {
  bool value = false;
  if (wxConfigEx::ReadBoolean(store, key, &value)) flag = value ? 1 : 0;
}

}  // namespace

void znResultSettingsStore::LoadDefaults(wxConfigBase* store) {
  // Starting from the built-in values lets each key be missing on its own: a store with only
  // "Result.ShowName" changes that one field.
  znResultSettings settings = znResultSettings::BuiltIn();
  if (store) {
    const ResultStorePath path(store, znDocXml::kSettingsGroup);
    ResultStoreReadFlag(store, "Result.SubIntermediate", settings.substitute);
    ResultStoreReadFlag(store, "Result.UseAssumptions", settings.assumptions);
    ResultStoreReadFlag(store, "Result.UseApproximation", settings.approximation);
    // Read into a local and copied only on success, so the built-in order stays when the key is
    // missing.
    int order = 0;
    if (wxConfigEx::ReadInteger(store, "Result.ApproximationOrder", &order))
      settings.approximationOrder = order;
    ResultStoreReadFlag(store, "Result.ShowName", settings.name);
    ResultStoreReadFlag(store, "Result.ShowIntermediate", settings.intermediate);
    ResultStoreReadFlag(store, "Result.ShowSystem", settings.system);
    ResultStoreReadFlag(store, "Result.ShowInOutputWindowIfTooBig", settings.outputIfTooBig);
  }
  znResultSettings::InstallLoadedDefaults(settings);
}

void znResultSettingsStore::LoadDefaultsOnce() {
  // The install at the end of LoadDefaults is what makes this test stop later loads. It also
  // happens for a null store, so a run without one doesn't try again.
  if (!znResultSettings::DefaultsLoaded()) LoadDefaults(wxConfigEx::Get(false));
}

// The defaults change even without a store; they then last only as long as the program runs.
void znResultSettingsStore::SaveDefaults(wxConfigBase* store, const znResultSettings& settings) {
  znResultSettings::SetDefaults(settings);
  if (!store) return;
  // What is written is read back from the installed defaults, not taken from the argument, so the
  // store matches what the program uses.
  const znResultSettings d = znResultSettings::GetDefaults();
  const ResultStorePath path(store, znDocXml::kSettingsGroup);
  // The comparison makes a bool of the byte flag and so picks the store's bool overload of Write;
  // the order below is cast to long for the same reason.
  store->Write("Result.SubIntermediate", d.substitute != 0);
  store->Write("Result.UseAssumptions", d.assumptions != 0);
  store->Write("Result.UseApproximation", d.approximation != 0);
  store->Write("Result.ApproximationOrder", static_cast<long>(d.approximationOrder));
  store->Write("Result.ShowName", d.name != 0);
  store->Write("Result.ShowIntermediate", d.intermediate != 0);
  store->Write("Result.ShowSystem", d.system != 0);
  store->Write("Result.ShowInOutputWindowIfTooBig", d.outputIfTooBig != 0);
}

std::int32_t znResultSettingsStore::ReadSizeLevel(wxConfigBase* store) {
  int level = znDocXml::kMaxDiagramResultWeightDefault;
  if (!store) return level;
  const ResultStorePath path(store, znDocXml::kDocDefaultsGroup);
  // The result of the read isn't tested: level already holds the default, which stays when the key
  // is missing.
  wxConfigEx::ReadInteger(store, znDocXml::kMaxDiagramResultWeight, &level);
  return level;
}

void znResultSettingsStore::WriteSizeLevel(wxConfigBase* store, std::int32_t level) {
  if (!store) return;
  const ResultStorePath path(store, znDocXml::kDocDefaultsGroup);
  store->Write(znDocXml::kMaxDiagramResultWeight, static_cast<long>(level));
}
