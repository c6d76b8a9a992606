// The cached picture of a whole label.
#include "render/drawing/znLabelImageBuffer.h"

znLabelImageBuffer::~znLabelImageBuffer() = default;
