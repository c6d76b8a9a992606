// Exact fractions of big integers, kept in lowest terms with a positive denominator.
#pragma once

#include "engine/core/WriteStamp.h"
#include "engine/core/ZQBigInteger.h"

class ZQReadFile;
class ZQWriteFile;

class ZQBigRational {
 public:
  ZQBigRational();  // 0/0: the caller sets both parts
  ZQBigRational(const ZQBigInteger& numerator, const ZQBigInteger& denominator);
  ZQBigRational(int numerator, int denominator);  // 16-bit values

  // Sign to the numerator, both parts divided by their gcd; 0/d becomes 0/1, 0/0 stays.
  // A part in a special state leaves the fraction as it is.
  void Normalize();
  // After when this is greater, Before when smaller (by cross products; denominators positive).
  CompareResult Compare(const ZQBigRational& other) const;
  // Adding an integer keeps lowest terms.
  void AddInteger(const ZQBigInteger& n);

  // Stream body: the numerator's big-integer body, then the denominator's.
  void Write(ZQWriteFile& file) const;
  bool Read(ZQReadFile& file);

  const ZQBigInteger& Numerator() const { return numerator_; }
  const ZQBigInteger& Denominator() const { return denominator_; }
  // A part handed out to be written: a write (WriteStamp.h).
  ZQBigInteger& Numerator() {
    WriteStamp::Note(this);
    return numerator_;
  }
  ZQBigInteger& Denominator() {
    WriteStamp::Note(this);
    return denominator_;
  }

 private:
  ZQBigInteger numerator_;    // carries the sign
  ZQBigInteger denominator_;  // positive after normalisation
};

ZQBigRational operator+(const ZQBigRational& a, const ZQBigRational& b);
ZQBigRational operator*(const ZQBigRational& a, const ZQBigRational& b);
