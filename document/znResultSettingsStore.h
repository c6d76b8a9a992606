// The result defaults and the result size level as the settings store keeps them.
#pragma once

#include <cstdint>

class wxConfigBase;
class znResultSettings;

namespace znResultSettingsStore {

// The eight "Result." keys under "/Settings" completed over the built-in defaults and installed
// as the program's defaults; a missing key keeps its default. Read on the GUI thread before any
// evaluation starts. Nothing is read from a null store, but the defaults count as loaded.
void LoadDefaults(wxConfigBase* store);
// Once per run of the program, from the program's store.
void LoadDefaultsOnce();
// The settings become the defaults, and the eight keys are written.
void SaveDefaults(wxConfigBase* store, const znResultSettings& settings);

// "MaxDiagramResultWeight" under "//DocDefaults", or the default level 4; the store's path is
// restored afterwards.
std::int32_t ReadSizeLevel(wxConfigBase* store);
void WriteSizeLevel(wxConfigBase* store, std::int32_t level);

}  // namespace znResultSettingsStore
