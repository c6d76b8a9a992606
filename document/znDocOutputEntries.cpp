// The document's entry points of its named results, plot and table refresh and result size
// limit: each forwards to the output operations, given the document's output context.
#include "document/edit/znDocOutputs.h"
#include "document/znDoc.h"

// Passes each request to a temporary output object built on the document's output context. The
// object lives only for the one statement, so nothing is kept here between two calls. The
// collecting calls differ just in the mode number and in whether results may be computed now.
void znDoc::CollectOutputs(znOutputMap& measurements, znOutputMap& expressions, int mode,
                           bool computeNow) {
  znDocOutputs(OutputEditContext()).Collect(measurements, expressions, mode, computeNow);
}

// Uses mode 0 and never asks for a computation.
void znDoc::GetMeasurementsAndExpressions(znOutputMap& measurements, znOutputMap& expressions) {
  znDocOutputs(OutputEditContext()).Collect(measurements, expressions, 0, false);
}

// Uses mode 4; here the caller decides whether results are computed.
void znDoc::GetScalarMeasurementsAndExpressions(znOutputMap& measurements, znOutputMap& expressions,
                                                bool computeNow) {
  znDocOutputs(OutputEditContext()).Collect(measurements, expressions, 4, computeNow);
}

// Uses mode 5, again without computing.
void znDoc::GetRealScalarMeasurementsAndExpressions(znOutputMap& measurements,
                                                    znOutputMap& expressions) {
  znDocOutputs(OutputEditContext()).Collect(measurements, expressions, 5, false);
}

// The result comes back through out, and the return value tells whether the name was found.
bool znDoc::FindMeasurementResult(const wxString& name, znResult& out) {
  return znDocOutputs(OutputEditContext()).FindMeasurement(name, out);
}

bool znDoc::FindExpressionResult(const wxString& name, znResult& out) {
  return znDocOutputs(OutputEditContext()).FindExpression(name, out);
}

// Narrower than the next test: it is about outputs that are vectors.
bool znDoc::ExpressionNamesVectorOutput(const SymExpression& value) {
  return znDocOutputs(OutputEditContext()).NamesVectorOutput(value);
}

bool znDoc::ExpressionNamesOutput(const SymExpression& value) {
  return znDocOutputs(OutputEditContext()).NamesOutput(value);
}

// This overload fills sets of names; the other fills maps that also hold the results. The types of
// the first two arguments choose between them, and display properties are collected in both.
void znDoc::GetAllPotentialAppOutputs(std::set<wxString>& measurements,
                                      std::set<wxString>& expressions,
                                      std::map<wxString, znDisplayProperties>& properties) {
  znDocOutputs(OutputEditContext()).CollectAppOutputs(measurements, expressions, properties);
}

void znDoc::GetAllPotentialAppOutputs(znOutputMap& measurements, znOutputMap& expressions,
                                      std::map<wxString, znDisplayProperties>& properties) {
  znDocOutputs(OutputEditContext()).CollectAppOutputs(measurements, expressions, properties);
}

// The list is passed by reference, so it must stay unchanged during the call.
void znDoc::RemoveBoxesKeepingSelection(const std::list<znItemHandle>& boxes) {
  znDocOutputs(OutputEditContext()).RemoveBoxesKeepingSelection(boxes);
}

void znDoc::UpdatePlotsAndTables() {
  znDocOutputs(OutputEditContext()).UpdatePlotsAndTables();
}

void znDoc::UpdatePlotAndTableResults() {
  znDocOutputs(OutputEditContext()).UpdatePlotAndTableResults();
}

// The size alone is ambiguous, so the caller must look at found before using it.
std::int32_t znDoc::GetSelectedResultSize(bool& found) {
  return znDocOutputs(OutputEditContext()).SelectedResultSize(found);
}

// The flag selects the direction: true can only lower the limit, false can only raise it.
bool znDoc::FitResultSizeLimitToSelection(bool shrink) {
  return znDocOutputs(OutputEditContext()).FitResultSizeLimitToSelection(shrink);
}
