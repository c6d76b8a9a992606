// The MathLink library's handles as the program names them: never defined, only passed back.
#pragma once

struct MathLinkEnvironmentTag;
struct MathLinkLinkTag;
using MathLinkEnv = MathLinkEnvironmentTag*;
using MathLinkHandle = MathLinkLinkTag*;
