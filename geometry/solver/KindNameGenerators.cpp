// The generators of new quantity names by kind.
#include "geometry/solver/KindNameGenerators.h"

#include <memory>

#include "engine/nodes/SimpleNameGenerator.h"
#include "geometry/solver/SubscriptNameGenerator.h"
#include "geometry/solver/SymbolsThenSubscriptsNameGenerator.h"

namespace {

constexpr wchar_t kTheta = L'\u03B8';
constexpr wchar_t kPhi = L'\u03C6';
constexpr wchar_t kPsi = L'\u03C8';
constexpr wchar_t kOmega = L'\u03C9';
constexpr wchar_t kAlpha = L'\u03B1';
constexpr wchar_t kBeta = L'\u03B2';
constexpr wchar_t kGamma = L'\u03B3';
constexpr wchar_t kTau = L'\u03C4';

struct SymbolKind {
  std::int32_t kind;
  const wchar_t* symbols;
  wchar_t base;
};

const wchar_t kAngleSymbols[] = {kTheta, kPhi, kPsi, kOmega, kAlpha, kBeta, kGamma, 0};
const wchar_t kOmegaSymbol[] = {kOmega, 0};
const wchar_t kAlphaSymbol[] = {kAlpha, 0};
const wchar_t kTauSymbol[] = {kTau, 0};

const SymbolKind kSymbolKinds[] = {
    {0, L"abcdefgh", L'a'},                           // distances
    {1, kAngleSymbols, kTheta}, {2, L"rstuv", L'r'},  // radii
    {9, L"ts", L't'},                                 // proportions
    {11, L"n", L'n'},                                 // counts
    {12, L"m", L'm'},                                 // masses
    {13, L"w", L'w'},           {14, L"I", L'I'},     // moments
    {15, L"vw", L'v'},                                // velocities
    {16, kOmegaSymbol, kOmega}, {17, L"a", L'a'},
    {18, kAlphaSymbol, kAlpha}, {21, L"fg", L'f'},  // forces
    {22, kTauSymbol, kTau},                         // torques
    {23, L"k", L'k'},                               // springs
    {24, L"c", L'c'},                               // dampers
    {25, L"L", L'L'},                               // spring lengths
};

struct ArrayKind {
  std::int32_t kind;
  const wchar_t* letters;
};

const ArrayKind kArrayKinds[] = {
    {4, L"xy"},                   // coordinates
    {5, L"uv"},                   // vector coefficients
    {6, L"ABC"},                  // lines in general form
    {7, L"def"},                  // circles
    {8, L"abcdef"},               // conics
    {10, L"mb"},                  // lines in slope form
    {19, L"uv"},                  // velocities
    {20, L"ab"},    {21, L"FG"},  // forces
};

constexpr std::int32_t kSlopeKind = 3;

bool in_range(std::int32_t kind) {
  return kind >= 0 && kind < KindNameGenerators::kKinds;
}

}  // namespace

KindNameGenerators::KindNameGenerators(NameSpace* space) {
  for (const SymbolKind& k : kSymbolKinds)
    names_[k.kind] = std::make_unique<SymbolsThenSubscriptsNameGenerator>(k.symbols, k.base, space);
  names_[kSlopeKind] = std::make_unique<SubscriptNameGenerator>(L"m", space);
  names_[KindNameGenerators::kMechanicsKind] = std::make_unique<SimpleNameGenerator>(L"ww", space);
  for (const ArrayKind& k : kArrayKinds)
    arrays_[k.kind] = std::make_unique<SubscriptNameArrayGenerator>(k.letters, space);
}

ZQName KindNameGenerators::next_name(std::int32_t kind, bool restart) {
  NameGenerator* names = generator(kind);
  if (!names) return ZQName(std::make_unique<StringName>(CEString()));
  if (restart) names->reset();
  return names->next_free_name();
}

void KindNameGenerators::name_array(std::int32_t kind, std::vector<ZQName>& names) {
  if (!in_range(kind) || !arrays_[kind]) return;
  arrays_[kind]->restart();
  arrays_[kind]->fill(names);
}

NameGenerator* KindNameGenerators::generator(std::int32_t kind) const {
  return in_range(kind) ? names_[kind].get() : nullptr;
}
