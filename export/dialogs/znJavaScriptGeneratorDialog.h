// The JavaScript app export dialog, base of the Lua and widget dialogs: the app's settings, its
// inputs (variables, user functions, drag handles, points moved along paths) and outputs.
#pragma once

#include <vector>

#include "document/znExportVariableSettings.h"
#include "export/dialogs/znExportDialog.h"

class function_array;
class wxPropertyGridEvent;
class znAppletSettings;
class znDragHandlePGProperty;
class znInputFunctionPGProperty;
class znInputVarPGProperty;

class znJavaScriptGeneratorDialog : public znExportDialog {
 public:
  znJavaScriptGeneratorDialog(wxWindow* parent, znDrawView* view, znAppletSettings* settings,
                              const wxString& title);

  wxString GetDialogTitle() const override;
  wxString GetDialogName() const override { return "JavaScriptDialog"; }
  void AddSettingsProperties() override;
  void LoadRememberedSettings() override;
  void SaveRememberedSettings() override;
  int ShowModal() override;
  bool Validate() override;

  virtual wxString GetFileExtension() const { return ".html"; }
  virtual wxString GetAppName() const;
  virtual int GetAppWidth() const;
  virtual int GetAppHeight() const;
  virtual wxString GetPageTitle() const;
  virtual wxString GetPageHeader() const;
  virtual wxString GetPageFooter() const;
  wxString GetOutputDirectory() const;
  bool IsAutoScale() const;
  // A path the figure file named counts only once the user picked it or ticked its "Use" box.
  wxString GetCSSFile() const;
  wxString GetJSFile() const;
  // Empty while the name is one no file may take.
  wxString GetOutputFilePath() const;
  wxString GetPageFilePath() const;

  void AddAppInputs();
  void StoreAppInputs();
  znExportVariableSettings GetVariableSettings(const variable_array& variables, int index) const;
  znExportVariableSettings GetFunctionSettings(const function_array& functions, int index) const;
  bool IsDraggableVariable(const ZQName& name) const;

  // The rows before the modal loop, and what OK keeps after it; ShowModal runs both around it.
  void Fill();
  int Finish(int result);

  const std::vector<znDragHandlePGProperty*>& GetHandleRows() const { return handleRows_; }
  const std::vector<znInputVarPGProperty*>& GetVariableRows() const { return variableRows_; }
  const std::vector<znInputFunctionPGProperty*>& GetFunctionRows() const { return functionRows_; }

 protected:
  // The category's rows by kind; the widget's own labels replace the page's.
  void AddFolderAndName(const wxString& category, const wxString& nameLabel);
  void AddFileRows();
  // "Enable Dynamic Simulation" and its two options, offered only for a figure with a mechanism.
  void AddSimulationRows();
  // What OK keeps of the settings rows once the checks passed.
  virtual void StoreSettingsRows();
  void StoreSimulationRows();
  // Whether the output is there already: a file, or for the widget's bundle a folder.
  virtual bool OutputExists(const wxString& path) const;
  // Whether the dialog reads and remembers a style sheet (the Lua dialog shows none).
  virtual bool UsesStyleSheet() const { return true; }
  int GridInt(const wxString& name) const;

  znAppletSettings* applet_;

 private:
  wxString ConfirmedFile(const wxString& row, const wxString& fromFigure, bool picked) const;
  void OnGridChanged(wxPropertyGridEvent& event);
  // The two simulation options count only while the simulation is enabled.
  void EnableSimulationOptions();

  std::vector<znDragHandlePGProperty*> handleRows_;
  std::vector<znInputVarPGProperty*> variableRows_;
  std::vector<znInputFunctionPGProperty*> functionRows_;
  // The paths the figure came with, which a stranger's figure may have chosen.
  wxString figureCss_;
  wxString figureJs_;
  bool cssPicked_ = false;
  bool jsPicked_ = false;
};
