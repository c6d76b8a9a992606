// Exact and numeric forms of plane transforms, as the symbolic twins map their values.
#pragma once

class gobject;
class SymTransform;
class transform;

// The numeric transform with its entries as constants (whole numbers as integers, so that
// images of exact values under moves by whole amounts and quarter turns stay exact).
SymTransform ExactTransform(const transform& t);
// The exact map of a symbolic transformation, else the current transform of a transform vertex
// in that form; false, and out untouched, when the object is no transform vertex.
bool ExactTransformOf(const gobject& transformVertex, SymTransform& out);
// The cached values of the entries.
transform NumericTransform(const SymTransform& t);
