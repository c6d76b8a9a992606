// Sets each expression's circular flag from the names the finder found circular.
#pragma once

class CircularReferencesFinder;
class znExpressionLookup;

class CircularReferencesMarker {
 public:
  CircularReferencesMarker(const znExpressionLookup& lookup, const CircularReferencesFinder& finder)
      : lookup_(lookup), finder_(finder) {}
  void Run() const;

 private:
  const znExpressionLookup& lookup_;
  const CircularReferencesFinder& finder_;
};
