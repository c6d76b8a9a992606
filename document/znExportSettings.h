// The base of the export settings: the records of the exported inputs and outputs, the export's
// name and its output file.
#pragma once

#include <map>
#include <string>

#include <wx/string.h>

#include "document/znExportVariableSettings.h"
#include "document/znUtf16Less.h"

class znExportSettings {
 public:
  // Keys in UTF-16 code-unit order, the order in which apps create their controls.
  using RecordMap = std::map<std::wstring, znExportVariableSettings, znUtf16Less>;

  znExportSettings() = default;
  znExportSettings(const znExportSettings&) = default;
  znExportSettings& operator=(const znExportSettings&) = default;
  virtual ~znExportSettings();

  // A copy of the record under its name, replacing one of the same name.
  virtual void SetOutputSettings(const znExportVariableSettings& record);
  virtual void SetInputSettings(const znExportVariableSettings& record);
  virtual void ClearVariableSettings();

  const RecordMap& GetOutputSettings() const { return outputSettings; }
  const RecordMap& GetInputSettings() const { return inputSettings; }

  RecordMap outputSettings;
  RecordMap inputSettings;
  wxString name;
  // The full path as it was given: it may come from a stranger's file, so it is only ever offered
  // as a default, never written to here.
  wxString outputFile;
};
