// The settings store: the program's configuration file, found through Get and installed by Set,
// with the colour and font encodings that several parts of the program share.
#include "toolkit/wxConfigEx.h"

#include <climits>

#include <wx/app.h>
#include <wx/colour.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/stdpaths.h>

namespace {

// Whether the file exists but cannot be taken as text: unreadable, or holding NUL bytes, which
// the file configuration would cut short and then write back cut.
bool IsUnreadableText(const wxString& path) {
  if (path.empty() || !wxFileName::FileExists(path)) return false;
  wxLogNull quiet;
  wxFFile file(path, "rb");
  if (!file.IsOpened()) return true;
  char buffer[4096];
  for (;;) {
    const size_t n = file.Read(buffer, sizeof buffer);
    for (size_t i = 0; i < n; ++i)
      if (buffer[i] == '\0') return true;
    if (n < sizeof buffer) return file.Error();
  }
}

bool ReadWholeLong(wxConfigBase* store, const wxString& key, long* value) {
  wxString text;
  if (!store->Read(key, &text)) return false;
  text.Trim(true).Trim(false);
  long v = 0;
  if (!text.ToLong(&v)) return false;
  *value = v;
  return true;
}

// The toolkit's codes that its font setters accept.
bool IsFontFamily(int v) {
  return v >= wxFONTFAMILY_DEFAULT && v <= wxFONTFAMILY_TELETYPE;
}
bool IsFontStyle(int v) {
  return v == wxFONTSTYLE_NORMAL || v == wxFONTSTYLE_ITALIC || v == wxFONTSTYLE_SLANT;
}
// Older settings keep the weights 90 (normal), 91 (light) and 92 (bold).
int NumericFontWeight(int v) {
  switch (v) {
    case 90: return wxFONTWEIGHT_NORMAL;
    case 91: return wxFONTWEIGHT_LIGHT;
    case 92: return wxFONTWEIGHT_BOLD;
    default: return v >= 1 && v <= 1000 ? v : 0;
  }
}
bool IsFontEncoding(int v) {
  return v >= wxFONTENCODING_SYSTEM && v < wxFONTENCODING_MAX;
}
// Far above any size a figure uses, below the sizes that make the font machinery fail.
constexpr int kMaxPointSize = 4096;

}  // namespace

wxConfigEx::wxConfigEx(const wxString& appName, const wxString& vendorName,
                       const wxString& localFilename, const wxString& globalFilename, long style)
    : wxFileConfig(appName, vendorName, localFilename, globalFilename, style) {
  quiet.reset();
  if (localFilename.empty()) {
    if (style & wxCONFIG_USE_LOCAL_FILE)
      userFile_ = GetLocalFile(GetAppName(), style).GetFullPath();
  } else {
    wxFileName name(localFilename);
    if (!(style & wxCONFIG_USE_RELATIVE_PATH)) {
      wxString dir = wxStandardPaths::Get().GetUserConfigDir();
      if (style & wxCONFIG_USE_SUBDIR) dir = wxFileName(dir, GetAppName()).GetFullPath();
      name.MakeAbsolute(dir);
    }
    userFile_ = name.GetFullPath();
  }
  keepFile_ = IsUnreadableText(userFile_);
  if (keepFile_) DisableAutoSave();
}

// The toolkit's destructor would flush without making the folder first.
wxConfigEx::~wxConfigEx() {
  Flush();
}

void wxConfigEx::ReleaseFile() {
  if (!keepFile_) return;
  keepFile_ = false;
  EnableAutoSave();
}

bool wxConfigEx::Flush(bool currentOnly) {
  if (keepFile_) return true;
  if (!userFile_.empty()) {
    const wxFileName file(userFile_);
    if (!file.DirExists()) file.Mkdir(0700, wxPATH_MKDIR_FULL);
  }
  return wxFileConfig::Flush(currentOnly);
}

wxConfigEx* wxConfigEx::CreateForProgram(const wxString& appName, const wxString& vendorName) {
  // The toolkit names its own folders after the application object's name.
  if (wxAppConsole* app = wxAppConsole::GetInstance()) {
    app->SetAppName(appName);
    app->SetVendorName(vendorName);
  }
  wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
  wxFileName file(wxStandardPaths::Get().GetUserConfigDir(), appName + ".conf");
  file.AppendDir(appName);
  return new wxConfigEx(appName, vendorName, file.GetFullPath(), wxString(), kProgramStyle);
}

wxConfigEx* AsConfigEx(wxConfigBase* store) {
  return dynamic_cast<wxConfigEx*>(store);
}

// The toolkit's global configuration is the one record of the program's store: a copy of its
// own would dangle once something deleted the store through the toolkit (its clean-up, or a
// caller replacing the store there).
wxConfigBase* wxConfigEx::Get(bool create) {
  wxConfigBase* store = wxConfigBase::Get(false);
  if (store || !create) return store;
  // The toolkit's automatic creation says whether a store may be made; its own kind is dropped.
  if (!wxConfigBase::Create()) return nullptr;
  delete wxConfigBase::Set(nullptr);
  // Only the user's file: the machine-wide one belongs to an installation that set it up.
  Set(new wxConfigEx(wxString(), wxString(), wxString(), wxString(),
                     wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_SUBDIR));
  return wxConfigBase::Get(false);
}

wxConfigBase* wxConfigEx::Set(wxConfigBase* store) {
  return wxConfigBase::Set(store);
}

bool wxConfigEx::ReadColour(wxConfigBase* store, const wxString& key, wxColour* colour) {
  if (!colour || !store) return false;
  long v = 0;
  if (!ReadWholeLong(store, key, &v)) return false;
  const auto bits = static_cast<unsigned long>(v);
  colour->Set((bits >> 16) & 255, (bits >> 8) & 255, bits & 255, wxALPHA_OPAQUE);
  return true;
}

bool wxConfigEx::WriteColour(wxConfigBase* store, const wxString& key, const wxColour& colour) {
  if (!store || !colour.IsOk()) return false;
  const long v = (long(colour.Red()) << 16) | (long(colour.Green()) << 8) | long(colour.Blue());
  return store->Write(key, v);
}

bool wxConfigEx::ReadInteger(wxConfigBase* store, const wxString& key, int* value) {
  if (!store || !value) return false;
  long v = 0;
  if (!ReadWholeLong(store, key, &v) || v < INT_MIN || v > INT_MAX) return false;
  *value = static_cast<int>(v);
  return true;
}

bool wxConfigEx::ReadBoolean(wxConfigBase* store, const wxString& key, bool* value) {
  if (!store || !value) return false;
  wxString text;
  if (!store->Read(key, &text)) return false;
  text.Trim(true).Trim(false);
  if (text == "1" || text.IsSameAs("true", false)) {
    *value = true;
  } else if (text == "0" || text.IsSameAs("false", false)) {
    *value = false;
  } else {
    return false;
  }
  return true;
}

bool wxConfigEx::ReadFont(wxConfigBase* store, const wxString& key, wxFont* font) {
  if (!font || !store) return false;
  // The setters need a font to change; an empty one starts from the program's text font.
  if (!font->IsOk()) *font = wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
  int v = 0;
  if (!ReadInteger(store, key + ".PointSize", &v) || v < 1 || v > kMaxPointSize) return false;
  font->SetPointSize(v);
  if (!ReadInteger(store, key + ".Family", &v) || !IsFontFamily(v)) return false;
  font->SetFamily(static_cast<wxFontFamily>(v));
  if (!ReadInteger(store, key + ".Style", &v) || !IsFontStyle(v)) return false;
  font->SetStyle(static_cast<wxFontStyle>(v));
  if (!ReadInteger(store, key + ".Weight", &v) || NumericFontWeight(v) == 0) return false;
  font->SetNumericWeight(NumericFontWeight(v));
  wxString face;
  if (!store->Read(key + ".FaceName", &face)) return false;
  if (!face.empty()) font->SetFaceName(face);
  bool underlined = false;
  if (!ReadBoolean(store, key + ".Underlined", &underlined)) return false;
  font->SetUnderlined(underlined);
  if (!ReadInteger(store, key + ".Encoding", &v) || !IsFontEncoding(v)) return false;
  font->SetEncoding(static_cast<wxFontEncoding>(v));
  return true;
}

bool wxConfigEx::WriteFont(wxConfigBase* store, const wxString& key, const wxFont& font) {
  if (!store || !font.IsOk()) return false;
  return store->Write(key + ".PointSize", long(font.GetPointSize())) &&
         store->Write(key + ".Family", long(font.GetFamily())) &&
         store->Write(key + ".Style", long(font.GetStyle())) &&
         store->Write(key + ".Weight", long(font.GetNumericWeight())) &&
         store->Write(key + ".Underlined", font.GetUnderlined()) &&
         store->Write(key + ".FaceName", font.GetFaceName()) &&
         store->Write(key + ".Encoding", long(font.GetEncoding()));
}
