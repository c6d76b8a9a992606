// The check of an exported app's name before anything is written under it.
#include "toolkit/AppNames.h"

#include <wx/intl.h>

#include <algorithm>
#include <iterator>

namespace {

// Java's reserved words and literals, which no class can be named.
constexpr const char* kJavaReserved[] = {
    "_",       "abstract",  "assert",       "boolean",  "break",      "byte",    "case",
    "catch",   "char",      "class",        "const",    "continue",   "default", "do",
    "double",  "else",      "enum",         "extends",  "false",      "final",   "finally",
    "float",   "for",       "goto",         "if",       "implements", "import",  "instanceof",
    "int",     "interface", "long",         "native",   "new",        "null",    "package",
    "private", "protected", "public",       "return",   "short",      "static",  "strictfp",
    "super",   "switch",    "synchronized", "this",     "throw",      "throws",  "transient",
    "true",    "try",       "void",         "volatile", "while",
};

// ASCII letters, digits after the first character, "_" and "$": the name of a file anywhere.
bool IsJavaIdentifier(const wxString& name) {
  if (name.empty()) return false;
  for (std::size_t i = 0; i < name.length(); ++i) {
    const wxUniChar c = name[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && i > 0)) return false;
  }
  return std::none_of(std::begin(kJavaReserved), std::end(kJavaReserved),
                      [&name](const char* word) { return name == word; });
}

}  // namespace

wxString CheckAppName(const wxString& name, AppNameUse use) {
  if (name.empty()) return wxGetTranslation("The app needs a name.");
  if (use == AppNameUse::kJavaClassName) {
    if (IsJavaIdentifier(name)) return wxString();
    return wxString::Format(wxGetTranslation("\"%s\" cannot be the name of a Java app: the name "
                                             "is the applet's class name, so it starts with a "
                                             "letter, \"_\" or \"$\", holds only letters, digits, "
                                             "\"_\" and \"$\", and is no Java keyword."),
                            name);
  }
  bool control = false;
  for (const wxUniChar c : name) control = control || c < 0x20 || c == 0x7f;
  // A folder in the name, or a way out of the chosen folder, would write elsewhere; "." names
  // the folder itself.
  if (name.find_first_of(L"/\\") != wxString::npos || name.find(L"..") != wxString::npos ||
      name == "." || control)
    return wxString::Format(wxGetTranslation("\"%s\" cannot be the name of the app: a name "
                                             "holds no \"/\", \"\\\", \"..\" or control "
                                             "character."),
                            name);
  return wxString();
}
