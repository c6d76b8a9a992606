// The readers of the measures.
#include "fileformat/DXH_Measure.h"

#include "document/items/tqAngleQuadrant.h"
#include "document/items/znAngleMeasure.h"
#include "document/items/znDirection.h"
#include "document/items/znEquationMeasure.h"
#include "document/items/znFunctionEquationMeasureAttachment.h"
#include "document/items/znItemCast.h"
#include "document/items/znItemSymbolicResult.h"
#include "document/items/znLine.h"
#include "document/results/znResultSettings.h"
#include "document/znDoc.h"
#include "fileformat/xml/znDocXmlVocabulary.h"

namespace {
namespace DXH_MeasureParts {

// The match is exact: "Positive" or a missing word gives 0, no side, and
// DXH_AngleMeasure::AfterBuild then keeps the quadrant it was built with.
int Side(const std::wstring& word) {
  if (word == L"positive") return 1;
  if (word == L"negative") return -1;
  return 0;
}

}  // namespace DXH_MeasureParts
}  // namespace

using namespace DXH_MeasureParts;

// Reads what the measures share, then calls ReadMeasureKind last, so that a derived reader can
// rely on these members or replace them, as the equation measure does with type_.
void DXH_Measure::ReadKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::distance_measure;
  name_ = attributes[e::name];
  type_ = ParseInt(attributes[e::type]);
  if (type_ != 1) type_ = 0;
  valueIsValid_ = ParseFlag(attributes[e::value_is_valid]);
  valueId_ = ParseInt(attributes[e::value_id]);
  // Arguments sets the settings only when some are pending; without the reset an earlier element's
  // would linger.
  settings_.reset();
  ReadMeasureKind(attributes);
}

znValuePtr DXH_Measure::FoundValue(bool angle) const {
  return FoundValueOf(kValue, valueIsValid_, valueId_, angle);
}

// With the flag set only the value written in the element counts, and a bad one gives null without
// trying the id. Otherwise the id is looked up, and a result that is not complete or has no value
// also gives null.
znValuePtr DXH_Measure::FoundValueOf(const std::wstring& name, bool valid, int id,
                                     bool angle) const {
  if (valid) {
    znValuePtr value = CollectedValue(name, angle);
    if (value && value->HoldsExpression()) return value;
    return nullptr;
  }
  if (id == -1) return nullptr;
  const znResult stored = Document()->LookupResult(id);
  if (stored.state != znResult::kComplete || !HasValue(stored.GetValue())) return nullptr;
  znValuePtr value = stored.GetValue();
  // A collected value was given the angle choice when it was fetched; a stored one gets it here.
  SetValueMode(value, angle);
  return value;
}

// Gathers what the document's add calls take, so it has to run after the element's children are
// read and after type_ is final.
DXH_Measure::AddArguments DXH_Measure::Arguments(bool angle) {
  AddArguments arguments;
  arguments.mode = type_;
  arguments.value = FoundValue(angle);
  // Callers use this pointer as a yes or no and pass the address of their own a.value, since a
  // returned copy holds its value elsewhere.
  if (arguments.value) arguments.saved = &arguments.value;
  if (Reader().AreResultSettingsPending()) {
    // The pointer handed out stays valid because the member owns the copy.
    settings_ = std::make_shared<znResultSettings>(Reader().GetPendingResultSettings());
    arguments.settings = settings_.get();
  }
  // A measure read in a merge is added as stale, one read in a load is not.
  arguments.stale = Reader().GetMode() == znDocXmlReader::kMerge;
  return arguments;
}

void DXH_Measure::AfterBuild(const std::shared_ptr<znItem>& item) {
  auto* result = AsPtr<znItemSymbolicResult>(item.get());
  if (result && !name_.empty()) result->generator.SetName(ZQName(CEString(name_)));
}

std::shared_ptr<znItem> DXH_DistanceMeasure::Build(znDoc& document) {
  const AddArguments a = Arguments(false);
  return document.AddDistanceMeasure(Parent(0), Parent(1), a.mode, a.saved ? &a.value : nullptr,
                                     a.settings, a.stale);
}

std::shared_ptr<znItem> DXH_CircleRadiusMeasure::Build(znDoc& document) {
  const AddArguments a = Arguments(false);
  return document.AddCircleRadiusMeasure(Parent(0), a.mode, a.saved ? &a.value : nullptr,
                                         a.settings, a.stale);
}

void DXH_CoordinateMeasure::ReadMeasureKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::coordinate_measure;
  xValid_ = ParseFlag(attributes[e::value_x_is_valid]);
  yValid_ = ParseFlag(attributes[e::value_y_is_valid]);
}

std::shared_ptr<znItem> DXH_CoordinateMeasure::Build(znDoc& document) {
  AddArguments a = Arguments(false);
  // Only mode 0 keeps a value. There, if no joint value is flagged but both parts are, the parts
  // are joined: x = 2 and y = 3 give the vector (2, 3), which replaces even a result found by id.
  // If either part is not a scalar, what Arguments found stays.
  if (type_ != 0) {
    a.value.reset();
  } else if (!valueIsValid_ && xValid_ && yValid_) {
    const SymExpression x =
        Reader().GetValueExpression(znDocXml::coordinate_measure::values::value_x);
    const SymExpression y =
        Reader().GetValueExpression(znDocXml::coordinate_measure::values::value_y);
    if (x.HoldsScalar() && y.HoldsScalar())
      a.value = MakeValueObject(SymExpression::MakeVector(x, y));
  }
  // Tests a.value and not a.saved, because the value may have been dropped or made since Arguments
  // set the pointer.
  return document.AddCoordinateMeasure(Parent(0), a.mode, a.value ? &a.value : nullptr, a.settings,
                                       a.stale);
}

void DXH_DirectionMeasure::ReadMeasureKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::direction_measure;
  // Anything but the exact word "slope", a missing attribute included, reads as an angle.
  form_ = attributes[e::direction_type] == L"slope" ? znDirection::slope : znDirection::angle;
  slide_ = ParseReal(attributes[e::angle_slide]);
}

std::shared_ptr<znItem> DXH_DirectionMeasure::Build(znDoc& document) {
  // Only the angle form has its value treated as an angle; a slope is a plain number.
  const AddArguments a = Arguments(form_ == znDirection::angle);
  return document.AddDirectionMeasure(Parent(0), form_, a.mode, a.saved ? &a.value : nullptr,
                                      a.settings, a.stale);
}

void DXH_DirectionMeasure::AfterBuild(const std::shared_ptr<znItem>& item) {
  DXH_Measure::AfterBuild(item);
  // The shift is no argument of the add call, so it is set on the finished item.
  if (auto* direction = AsPtr<znDirection>(item.get())) direction->SetShift(slide_);
}

void DXH_AngleMeasure::ReadMeasureKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::angle_measure;
  arc_.Read(attributes);
  side0_ = Side(attributes[e::line0_side]);
  side1_ = Side(attributes[e::line1_side]);
}

std::shared_ptr<znItem> DXH_AngleMeasure::Build(znDoc& document) {
  const AddArguments a = Arguments(true);
  return document.AddAngleMeasure(arc_.Quadrant(), Parent(0), Parent(1), a.mode,
                                  a.saved ? &a.value : nullptr, a.settings, a.stale);
}

void DXH_AngleMeasure::AfterBuild(const std::shared_ptr<znItem>& item) {
  DXH_Measure::AfterBuild(item);
  auto* angle = AsPtr<znAngleMeasure>(item.get());
  if (!angle) return;
  arc_.ApplyRadius(item);
  // Stored before the early return below, so the signs are kept even when the quadrant can't be
  // worked out again.
  angle->sideSign0 = side0_;
  angle->sideSign1 = side1_;
  // A line's orientation is not kept in the file and may come back reversed: the sides of the
  // value name the sector, so the quadrant is the one that gives them on the lines as read.
  const auto line0 = angle->GetLine(0), line1 = angle->GetLine(1);
  // The quadrant is rebuilt only from two known sides and two lines; otherwise the one given at
  // the add stays.
  if (side0_ == 0 || side1_ == 0 || !line0 || !line1) return;
  tqAngleQuadrant quadrant(line0->GetLineGeometry(), line1->GetLineGeometry(), side0_, side1_);
  // The sides don't tell the sector from its reflex counterpart, so that choice is carried over
  // from the arc before the quadrants are compared.
  quadrant.swap = arc_.reflex;
  if (SameQuadrant(quadrant, angle->GetQuadrant())) return;
  // The stale flag is put back after SetQuadrant, so correcting the quadrant does not change
  // whether the value read counts as current.
  const bool stale = angle->stale;
  angle->SetQuadrant(quadrant);
  angle->stale = stale;
}

std::shared_ptr<znItem> DXH_AreaMeasure::Build(znDoc& document) {
  const AddArguments a = Arguments(false);
  return document.AddAreaMeasure(Parent(0), a.mode, a.saved ? &a.value : nullptr, a.settings,
                                 a.stale);
}

std::shared_ptr<znItem> DXH_PerimeterMeasure::Build(znDoc& document) {
  const AddArguments a = Arguments(false);
  return document.AddPerimeterMeasure(Parent(0), a.mode, a.saved ? &a.value : nullptr, a.settings,
                                      a.stale);
}

std::shared_ptr<znItem> DXH_VectorCoefficientMeasure::Build(znDoc& document) {
  AddArguments a = Arguments(false);
  // As with coordinates, a value is kept only in mode 0, hence the test of a.value in the call.
  if (type_ != 0) a.value.reset();
  return document.AddCoefficientMeasure(Parent(0), a.mode, a.value ? &a.value : nullptr, a.settings,
                                        a.stale);
}

void DXH_EquationMeasure::ReadMeasureKind(znXMLAttributeMap& attributes) {
  using e = znDocXml::equation_measure;
  const std::wstring& form = attributes[e::type];
  // A missing form means 1, while a written 0 stays 0, the form for which Build may join two
  // parts.
  form_ = form.empty() ? 1 : ParseInt(form);
  // Replaces the type_ set by ReadKind; Arguments later passes it on as the mode. Any part other
  // than 1 is 0.
  type_ = ParseInt(attributes[e::part]) == 1 ? 1 : 0;
  nameX_ = attributes[e::name_x];
  xValid_ = ParseFlag(attributes[e::value_x_is_valid]);
  yValid_ = ParseFlag(attributes[e::value_y_is_valid]);
  xId_ = ParseInt(attributes[e::value_x_id]);
  yId_ = ParseInt(attributes[e::value_y_id]);
  // Recognises elements that store x and y parts instead of one named value. A name or valid flag
  // of either part is enough, but an id alone is not: with just value_x_id written, older_ stays
  // false.
  older_ = name_.empty() && !valueIsValid_ &&
           (!nameX_.empty() || !attributes[e::name_y].empty() || xValid_ || yValid_);
  parameter_ = ParseReal(attributes[e::T]);
  offset_ = ParsePoint(attributes[e::x_offset], attributes[e::y_offset]);
}

// Follows the same choice as FoundValueOf, but leaves the mode of a stored result as it is.
znValuePtr DXH_EquationMeasure::OlderPart(const wchar_t* name, bool valid, int id) const {
  if (valid) {
    znValuePtr value = CollectedValue(name, false);
    return value && value->HoldsExpression() ? value : nullptr;
  }
  if (id == -1) return nullptr;
  const znResult stored = Document()->LookupResult(id);
  if (stored.state != znResult::kComplete || !HasValue(stored.GetValue())) return nullptr;
  return stored.GetValue();
}

std::shared_ptr<znItem> DXH_EquationMeasure::Build(znDoc& document) {
  using e = znDocXml::equation_measure;
  AddArguments a = Arguments(false);
  if (older_) {
    // Overwrites what Arguments found, even with null. The x part stands alone unless the form is
    // 0 and both parts are flagged and scalar; then the two become one vector.
    a.value = OlderPart(e::values::value_x, xValid_, xId_);
    if (form_ == 0 && xValid_ && yValid_) {
      const SymExpression x = Reader().GetValueExpression(e::values::value_x);
      const SymExpression y = Reader().GetValueExpression(e::values::value_y);
      if (x.HoldsScalar() && y.HoldsScalar())
        a.value = MakeValueObject(SymExpression::MakeVector(x, y));
    }
    // The base AfterBuild names the measure from name_, which is empty for these elements, so the
    // x part's name is moved there before the item is built.
    name_ = nameX_;
  }
  // Read at build time, once the property elements inside the measure have been handled.
  const int style = Reader().CurrentProperties().GetLineEquationStyle(4);
  return document.AddEquationMeasure(Parent(0), form_, a.mode, a.value ? &a.value : nullptr,
                                     a.settings, style, a.stale);
}

void DXH_EquationMeasure::AfterBuild(const std::shared_ptr<znItem>& item) {
  DXH_Measure::AfterBuild(item);
  auto* measure = AsPtr<znEquationMeasure>(item.get());
  // Elements with separate parts keep the placement the add gave them; the parameter and offset
  // are not applied.
  if (!measure || older_) return;
  // Only this kind of attachment takes a parameter and an offset here; a measure attached in
  // another way, or not at all, is left alone.
  if (auto hang = std::dynamic_pointer_cast<znFunctionEquationMeasureAttachment>(
          measure->GetAttachment())) {
    hang->SetParameter(parameter_);
    hang->offset = s_vector(offset_.x, offset_.y);
  }
}
