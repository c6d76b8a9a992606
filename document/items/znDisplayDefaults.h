// The per-category display defaults: one record per display category, built in at start-up,
// overlaid with the user's saved defaults, written back at exit.
#pragma once

class znDisplayProperties;

// A process-wide table used on the GUI thread only. While it does not exist every getter falls
// from a record's own value straight to the built-in one.
class znDisplayDefaults {
 public:
  // The entry of a category, or null without a table or outside 0 to 36.
  static znDisplayProperties* Entry(int category);
  static bool Exists();

  // Makes the table (once); its records start with every property unset.
  static void Create();
  // Gives every entry the table defaults, then each category its own changes; the colours for
  // screens below 16 bits come from the screen services' depth.
  static void Init();
  // Applies every entry of the settings store's category groups that is present and well
  // formed; anything else leaves the default as it is.
  static void Load();
  // Writes every category's effective defaults into the settings store.
  static void Save();
  // Writes one category's effective defaults into the settings store and flushes it.
  static void SaveCategory(int category);
  static void Free();

  // A default changed after the saved defaults were loaded: the user changed a setting.
  static void NoteChanged();
};
