// The 46 positions of display properties (0 to 34) and result settings (35 to 45), the masks
// over them and their eleven group masks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// X(constant, position). Positions are stored in documents and name the editor's rows: they are
// explicit and never renumbered.
#define QUIRELLE_DISPLAY_POSITIONS(X)   \
  X(DP_FILL_COLOUR, 0)                  \
  X(DP_FILL_STYLE, 1)                   \
  X(DP_LINE_COLOUR, 2)                  \
  X(DP_LINE_STYLE, 3)                   \
  X(DP_LINE_WIDTH, 4)                   \
  X(DP_ARROW_PLACEMENT, 5)              \
  X(DP_ARROW_STYLE, 6)                  \
  X(DP_ARROW_SIZE, 7)                   \
  X(DP_POINT_COLOUR, 8)                 \
  X(DP_POINT_SIZE, 9)                   \
  X(DP_POINT_TRACE, 10)                 \
  X(DP_TEXT_COLOUR, 11)                 \
  X(DP_TEXT_FONT, 12)                   \
  X(DP_VISIBLE, 13)                     \
  X(DP_VISIBILITY_CONDITION, 14)        \
  X(DP_AXIS_SUBDIVISIONS, 15)           \
  X(DP_ANGLE_MODE, 16)                  \
  X(DP_LINE_EQUATION_STYLE, 17)         \
  X(DP_PINNED, 18)                      \
  X(DP_INT_VAR_COMPLEXITY, 19)          \
  X(DP_DECIMAL_DIGITS, 20)              \
  X(DP_ANGLE_DEGREES, 21)               \
  X(DP_TRANSPARENCY, 22)                \
  X(DP_HIDE_DURING_DRAG, 23)            \
  X(DP_PERMANENT, 24)                   \
  X(DP_PLOT_PROPERTIES, 25)             \
  X(DP_TABLE_PROPERTIES, 26)            \
  X(DP_SMARTBOARD_MODE, 27)             \
  X(DP_TIC_COUNT, 28)                   \
  X(DP_HIDE_SYMBOL, 29)                 \
  X(DP_SHOW_ARROWHEADS, 30)             \
  X(DP_ANGLE_CONGRUENCE_STYLE, 31)      \
  X(DP_AXIS_UNITS, 32)                  \
  X(DP_AXIS_LABELS, 33)                 \
  X(DP_PRECISION_TYPE, 34)              \
  X(DP_USE_ASSUMPTIONS, 35)             \
  X(DP_USE_INTERMEDIATE_VARIABLES, 36)  \
  X(DP_SHOW_INTERMEDIATE_VARIABLES, 37) \
  X(DP_SHOW_NAME, 38)                   \
  X(DP_SHOW_ON_DIAGRAM, 39)             \
  X(DP_SHOW_IN_OUTPUT_WINDOW, 40)       \
  X(DP_TOO_BIG_FOR_DIAGRAM, 41)         \
  X(DP_MAX_SIZE_ON_DIAGRAM, 42)         \
  X(DP_SHOW_SYSTEM_VARIABLES, 43)       \
  X(DP_APPROXIMATION, 44)               \
  X(DP_APPROXIMATION_ORDER, 45)

// Turns the position list into enum constants and represents any set of them as one 64-bit word,
// where bit n stands for position n. Single positions enter a mask through a range check that
// throws, while whole words enter through a trim that drops bits above 45, so the combining
// operators can work on plain words. The group masks at the end are constants built the same way,
// and a record's mask can be tested against them with Intersects.
enum znDisplayPosition : int {
#define QUIRELLE_DISPLAY_POSITION_ENUM(name, position) name = position,
  QUIRELLE_DISPLAY_POSITIONS(QUIRELLE_DISPLAY_POSITION_ENUM)
#undef QUIRELLE_DISPLAY_POSITION_ENUM
};

// A set of the 46 positions, a value. Naming a position outside 0 to 45 throws
// std::out_of_range: it is a programming error, and a mask must never hold a bit beyond them.
class znDisplayPropertyMask {
 public:
  // Must stay one above the highest position in the list: the range check and the trimming word
  // both derive from it.
  static constexpr int kPositions = 46;
  // The positions from which on a record holds no property.
  static constexpr int kFirstResultSetting = DP_USE_ASSUMPTIONS;

  constexpr znDisplayPropertyMask() = default;
  // Order and duplicates do not matter, since setting a bit twice changes nothing. In a constexpr
  // mask, a position out of range stops compilation instead of throwing.
  constexpr znDisplayPropertyMask(std::initializer_list<int> positions) {
    for (int p : positions) Set(p);
  }

  // Every position.
  static constexpr znDisplayPropertyMask All() { return FromBits(kAllBits); }
  // Bits 46 to 63 are dropped silently, unlike Set, which throws. A word with bits 0 and 46 set
  // gives a mask holding position 0 alone.
  static constexpr znDisplayPropertyMask FromBits(std::uint64_t bits) {
    znDisplayPropertyMask m;
    m.bits_ = bits & kAllBits;
    return m;
  }

  // Returns the mask itself so that calls can be chained, as MaskOf does.
  constexpr znDisplayPropertyMask& Set(int position, bool on = true) {
    const std::uint64_t bit = Bit(position);
    // With positions 0 and 2 held (binary 101), clearing position 2 ands with the complement of
    // 100 and leaves 001. Clearing a position that is not held changes nothing.
    bits_ = on ? (bits_ | bit) : (bits_ & ~bit);
    return *this;
  }
  // Throws for a position outside 0 to 45 rather than answering false.
  constexpr bool Test(int position) const { return (bits_ & Bit(position)) != 0; }
  constexpr bool Any() const { return bits_ != 0; }
  constexpr bool None() const { return bits_ == 0; }
  constexpr int Count() const {
    int n = 0;
    // Each pass removes the lowest set bit, so the loop runs once per held position: 10110 becomes
    // 10100, 10000, then 0, giving 3.
    for (std::uint64_t b = bits_; b; b &= b - 1) ++n;
    return n;
  }
  // Whether the two masks have a position in common.
  constexpr bool Intersects(const znDisplayPropertyMask& other) const {
    return (bits_ & other.bits_) != 0;
  }
  // Passing this word to FromBits gives back an equal mask.
  constexpr std::uint64_t Bits() const { return bits_; }

  constexpr znDisplayPropertyMask operator|(const znDisplayPropertyMask& o) const {
    return FromBits(bits_ | o.bits_);
  }
  constexpr znDisplayPropertyMask operator&(const znDisplayPropertyMask& o) const {
    return FromBits(bits_ & o.bits_);
  }
  // The complement within the 46 positions.
  constexpr znDisplayPropertyMask operator~() const { return FromBits(~bits_); }
  // Needs no trimming, because neither operand can hold a bit above 45.
  constexpr znDisplayPropertyMask& operator|=(const znDisplayPropertyMask& o) {
    bits_ |= o.bits_;
    return *this;
  }
  constexpr znDisplayPropertyMask& operator&=(const znDisplayPropertyMask& o) {
    bits_ &= o.bits_;
    return *this;
  }
  // Compares the words; as stray high bits never occur, masks with the same positions are always
  // equal.
  constexpr bool operator==(const znDisplayPropertyMask&) const = default;

 private:
  // Bits 0 to 45 set. The 64-bit one matters: shifting a 32-bit int by 46 is undefined.
  static constexpr std::uint64_t kAllBits = (std::uint64_t{1} << kPositions) - 1;
  static constexpr std::uint64_t Bit(int position) {
    // Must come before the shift, which is undefined for a negative count or one of 64 and more;
    // 46 to 63 would yield a stray bit.
    if (position < 0 || position >= kPositions) ThrowOutOfRange(position);
    return std::uint64_t{1} << position;
  }
  // Not constexpr, so reaching it during constant evaluation is a compile error.
  [[noreturn]] static void ThrowOutOfRange(int position);

  // Invariant: bits 46 to 63 are zero.
  std::uint64_t bits_ = 0;
};

// The group masks.
inline constexpr znDisplayPropertyMask DP_FILL_GROUP{DP_FILL_COLOUR, DP_FILL_STYLE,
                                                     DP_TRANSPARENCY};
inline constexpr znDisplayPropertyMask DP_LINE_GROUP{DP_LINE_COLOUR, DP_LINE_STYLE, DP_LINE_WIDTH};
inline constexpr znDisplayPropertyMask DP_ARROWHEADS_GROUP{DP_ARROW_PLACEMENT, DP_ARROW_STYLE,
                                                           DP_SHOW_ARROWHEADS};
// Shares placement and style with DP_ARROWHEADS_GROUP; only the third position differs, size here
// and show arrowheads there.
inline constexpr znDisplayPropertyMask DP_ARROW_GROUP{DP_ARROW_PLACEMENT, DP_ARROW_STYLE,
                                                      DP_ARROW_SIZE};
inline constexpr znDisplayPropertyMask DP_POINT_GROUP{DP_POINT_COLOUR, DP_POINT_SIZE,
                                                      DP_POINT_TRACE};
inline constexpr znDisplayPropertyMask DP_TEXT_GROUP{DP_TEXT_COLOUR, DP_TEXT_FONT};
inline constexpr znDisplayPropertyMask DP_MISC_GROUP{
    DP_LINE_EQUATION_STYLE, DP_PINNED,    DP_ANGLE_DEGREES, DP_TRANSPARENCY,          DP_PERMANENT,
    DP_SMARTBOARD_MODE,     DP_TIC_COUNT, DP_HIDE_SYMBOL,   DP_ANGLE_CONGRUENCE_STYLE};
inline constexpr znDisplayPropertyMask DP_MATH_GROUP{DP_ANGLE_MODE, DP_INT_VAR_COMPLEXITY,
                                                     DP_DECIMAL_DIGITS, DP_PRECISION_TYPE};
// Groups overlap: transparency is also in the fill and miscellaneous groups, so removing one
// group's positions from a mask can take members of another.
inline constexpr znDisplayPropertyMask DP_ENVELOPE_GROUP{DP_TRANSPARENCY, DP_HIDE_DURING_DRAG};
inline constexpr znDisplayPropertyMask DP_AXIS_GROUP{DP_AXIS_SUBDIVISIONS, DP_AXIS_UNITS,
                                                     DP_AXIS_LABELS};
// A subset of DP_MATH_GROUP, so a mask that intersects this one intersects that one too.
inline constexpr znDisplayPropertyMask DP_NUMBER_FORMAT_GROUP{DP_DECIMAL_DIGITS, DP_PRECISION_TYPE};

// The mask of one position.
constexpr znDisplayPropertyMask MaskOf(int position) {
  // Set returns a reference to the temporary, which is copied into the result before the temporary
  // ends.
  return znDisplayPropertyMask().Set(position);
}
