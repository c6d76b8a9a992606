// The base of the export settings: the records of the exported inputs and outputs, the export's
// name and its output file.
#include "document/znExportSettings.h"

znExportSettings::~znExportSettings() = default;

void znExportSettings::SetOutputSettings(const znExportVariableSettings& record) {
  outputSettings[record.name.ToStdWstring()] = record;
}

void znExportSettings::SetInputSettings(const znExportVariableSettings& record) {
  inputSettings[record.name.ToStdWstring()] = record;
}

void znExportSettings::ClearVariableSettings() {
  outputSettings.clear();
  inputSettings.clear();
}
