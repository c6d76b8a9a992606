// Character tables that finish MathML and LaTeX text: HTML entity references and TeX words.
#pragma once

#include <map>

#include "engine/core/CEString.h"

// Both tables are process-wide, filled once on first use (thread-safe) and read-only after.
class MarkupCharacterTables {
 public:
  using CharToTextTable = std::map<wchar_t, CEString>;

  // Units of 128 and above that have an entity reference ("&eacute;") are replaced by it;
  // everything else, the markup characters included, is copied.
  static CEString EncodeEntities(const CEString& text);
  // Units of 128 and above that have a TeX control word are replaced by it and one space.
  static CEString EncodeTeX(const CEString& text);

  static void BuildEntityTable();
  static void BuildTeXTable();
  // The 252 character entity references of HTML 4.01, each as "&" + name + ";".
  static const CharToTextTable& EntityTable();
  // The Greek letters and seven signs, each as a backslash, a control word and a space.
  static const CharToTextTable& TeXTable();
};
