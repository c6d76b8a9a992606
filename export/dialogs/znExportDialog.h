// The base of the export dialogs: a grid of the figure's inputs, outputs and the export's own
// settings, written into the caller's settings record on OK, and the last output folder of each
// dialog kind remembered.
#pragma once

#include <vector>

#include "toolkit/wxDialogEx.h"

class variable_array;
class wxPGChoices;
class wxPGProperty;
class wxPropertyGrid;
class znDoc;
class znDrawView;
class znExportSettings;
class znOutputPGProperty;

class znExportDialog : public wxDialogEx {
 public:
  znExportDialog(wxWindow* parent, znDrawView* view, znExportSettings* settings,
                 const wxString& title);
  ~znExportDialog() override;

  virtual wxString GetDialogTitle() const = 0;
  // Keys the remembered folder: "<name>.OutputDir" under "/Settings".
  virtual wxString GetDialogName() const = 0;
  virtual void AddInputs();
  virtual void AddInput(const variable_array& variables, int index);
  virtual void AddOutputs();
  virtual void AddOutput(const wxString& name, bool supported);
  virtual znOutputPGProperty* CreateOutputProperty(const wxString& name, const wxString& label,
                                                   int uiType, bool shown, bool supported);
  virtual void AddSettingsProperties() {}
  virtual void LoadRememberedSettings();
  virtual void SaveRememberedSettings();

  int ShowModal() override;
  // The grid into the settings: both tables emptied, then the inputs (when asked) and the
  // supported outputs.
  void StoreGridIntoSettings(bool includeInputs);

  wxPropertyGrid* GetGrid() const { return grid_; }
  znExportSettings* GetSettings() const { return settings_; }

 protected:
  // A grid row's value by full name: false, an empty text or 0 when there is no such row.
  bool GridBool(const wxString& name) const;
  wxString GridText(const wxString& name) const;
  // Whether the document can be written back: it has a geometry engine.
  bool HasEngine() const;

  wxPropertyGrid* grid_;
  znDoc* document_;
  znDrawView* view_;
  znExportSettings* settings_;
  wxPGProperty* outputsCategory_ = nullptr;
  std::vector<znOutputPGProperty*> outputRows_;
};
