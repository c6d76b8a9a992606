// Identifier converters: how Maple, MuPAD, Derive, Maxima and TeX spell Greek letters, both ways.
#pragma once

#include <map>

#include "engine/core/CEString.h"

// A converter carries no data: each concrete class owns one pair of process-wide tables,
// filled once on first use (thread-safe) and read-only afterwards. Make converters on the
// stack wherever one is needed.
class AlgebraSystemUnicodeConverter {
 public:
  using TextToCharTable = std::map<CEString, wchar_t>;
  using CharToTextTable = std::map<wchar_t, CEString>;

  // Fills the class's tables unless they are filled already.
  virtual void Build() const = 0;
  virtual bool IsBuilt() const = 0;
  // The class's tables; asking for them fills them first.
  virtual const TextToCharTable& TextToCharMap() const = 0;
  virtual const CharToTextTable& CharToTextMap() const = 0;
  virtual ~AlgebraSystemUnicodeConverter() = default;

  // The outside spelling of a whole text: every unit respelled, in order.
  CEString Convert(const CEString& text) const;
  // The outside spelling of one unit, or the unit itself when the system has none.
  CEString ConvertChar(wchar_t unit) const;
  // The letter whose spelling is exactly the whole text; otherwise the text unchanged.
  CEString ConvertBack(const CEString& text) const;

 protected:
  AlgebraSystemUnicodeConverter() = default;
  AlgebraSystemUnicodeConverter(const AlgebraSystemUnicodeConverter&) = default;
  AlgebraSystemUnicodeConverter& operator=(const AlgebraSystemUnicodeConverter&) = default;
};

class MapleUnicodeConverter : public AlgebraSystemUnicodeConverter {
 public:
  void Build() const override;
  bool IsBuilt() const override;
  const TextToCharTable& TextToCharMap() const override;
  const CharToTextTable& CharToTextMap() const override;
};

class MupadUnicodeConverter : public AlgebraSystemUnicodeConverter {
 public:
  void Build() const override;
  bool IsBuilt() const override;
  const TextToCharTable& TextToCharMap() const override;
  const CharToTextTable& CharToTextMap() const override;
};

class DeriveUnicodeConverter : public AlgebraSystemUnicodeConverter {
 public:
  void Build() const override;
  bool IsBuilt() const override;
  const TextToCharTable& TextToCharMap() const override;
  const CharToTextTable& CharToTextMap() const override;
};

class MaximaUnicodeConverter : public AlgebraSystemUnicodeConverter {
 public:
  void Build() const override;
  bool IsBuilt() const override;
  const TextToCharTable& TextToCharMap() const override;
  const CharToTextTable& CharToTextMap() const override;
};

// Control words without a trailing space, for the text items of a formula layout's LaTeX.
class TexUnicodeConverter : public AlgebraSystemUnicodeConverter {
 public:
  void Build() const override;
  bool IsBuilt() const override;
  const TextToCharTable& TextToCharMap() const override;
  const CharToTextTable& CharToTextMap() const override;
};
