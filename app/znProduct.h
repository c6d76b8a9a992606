// The product's names and version: the untranslated window title, the settings vendor.
#pragma once

#include <wx/string.h>

#include "engine/core/Version.h"

constexpr const wchar_t* kProductName = L"Quirelle";
constexpr const wchar_t* kVendorName = L"Bramwick Software";
constexpr const wchar_t* kProgramVersion = L"3.3.7";
constexpr Version kProgramVersionNumbers{3, 3, 7};
// The maker's web site, linked from the About box.
constexpr const wchar_t* kVendorSite = L"https://www.bramwick.example/";

// The product's name for texts that are shown translated once the catalogs are loaded.
wxString ProductDisplayName();
