// Base of every object that can stand in the binary object stream.
#include "engine/core/ZQSequenceableObject.h"

ZQSequenceableObject::~ZQSequenceableObject() = default;

void ZQSequenceableObject::Write(ZQWriteFile&) const {}

void ZQSequenceableObject::Read(ZQReadFile&) {}
