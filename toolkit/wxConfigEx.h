// The settings store: the program's configuration file, found through Get and installed by Set,
// with the colour and font encodings that several parts of the program share.
#pragma once

#include <memory>

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/string.h>

class wxColour;
class wxFont;

namespace config_detail {
// Constructed before the file configuration so that its load logs nothing: a damaged file would
// otherwise put the toolkit's warning dialogs up from inside start-up. Released at once.
struct QuietLoad {
  std::unique_ptr<wxLogNull> quiet = std::make_unique<wxLogNull>();
};
}  // namespace config_detail

// Over the toolkit's file configuration: the user's file first, the machine-wide file for
// entries the user's lacks, every write to the user's file. The file is outside data (a person
// or another version may have edited it): the readers below check what they read and report a
// malformed entry as missing.
class wxConfigEx : private config_detail::QuietLoad, public wxFileConfig {
 public:
  // The location the program runs with: the user's file in its own folder beside the
  // machine-wide one, read for entries the user's file lacks.
  static constexpr long kProgramStyle =
      wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE | wxCONFIG_USE_SUBDIR;

  // The store the program runs with: the user's file <configuration folder>/<app>/<app>.conf
  // in the freedesktop layout (~/.config unless XDG_CONFIG_HOME says otherwise), the
  // machine-wide file the toolkit's (/etc/<app>.conf).
  static wxConfigEx* CreateForProgram(const wxString& appName, const wxString& vendorName);

  // Empty file names take the toolkit's places for the names and style; a full path names the
  // file itself (the tests point the store at temporary files).
  wxConfigEx(const wxString& appName, const wxString& vendorName, const wxString& localFilename,
             const wxString& globalFilename, long style);
  ~wxConfigEx() override;

  // The program's store. With create true and none installed, a store of its own at the
  // fallback location (the user's file only), installed with Set; null when the toolkit's
  // automatic creation of a configuration is switched off.
  static wxConfigBase* Get(bool create = true);
  // Makes store (or null) the program's store, which is the toolkit's global configuration
  // (one record: a store set or deleted through the toolkit is the program's too); answers the
  // previous store. The caller owns what it passes and what it gets back.
  static wxConfigBase* Set(wxConfigBase* store);

  // Colour as one integer red << 16 | green << 8 | blue; a read takes the low 24 bits, alpha 255.
  // False, with the colour untouched, for a null store or colour, a missing entry or one that
  // is no integer.
  static bool ReadColour(wxConfigBase* store, const wxString& key, wxColour* colour);
  // False, writing nothing, for an invalid colour.
  static bool WriteColour(wxConfigBase* store, const wxString& key, const wxColour& colour);

  // A font as the sibling entries key + ".PointSize", ".Family", ".Style", ".Weight",
  // ".FaceName", ".Underlined", ".Encoding", applied in that order as each is read; the read
  // stops at the first missing or malformed entry and answers false, leaving what it applied.
  static bool ReadFont(wxConfigBase* store, const wxString& key, wxFont* font);
  // Writes the seven entries; false at the first write that fails (or for an invalid font).
  static bool WriteFont(wxConfigBase* store, const wxString& key, const wxFont& font);

  // Checked plain reads: false, with the value untouched, for a missing entry, text that is not
  // a number, or a number beyond an int; booleans are 0 and 1 (or the words true and false).
  static bool ReadInteger(wxConfigBase* store, const wxString& key, int* value);
  static bool ReadBoolean(wxConfigBase* store, const wxString& key, bool* value);

  // Whether the user's file exists but could not be read as text when the store was made. The
  // store then leaves the file as it is (nothing is flushed) until ReleaseFile, which the
  // program calls when the user changes a setting.
  bool KeepsUnreadableFile() const { return keepFile_; }
  void ReleaseFile();
  // The path of the user's file.
  const wxString& UserFile() const { return userFile_; }

  // Writes the user's file, making its folder first when it is missing.
  bool Flush(bool currentOnly = false) override;

 private:
  wxString userFile_;
  bool keepFile_ = false;
};

// The store KeepsUnreadableFile reports on, or null when the store is of another class.
wxConfigEx* AsConfigEx(wxConfigBase* store);
