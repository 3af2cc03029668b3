#pragma once
// The sound layer in one include: systems, channels, streams, their argument values and results.

#include "sound/Channel.h"
#include "sound/Constants.h"
#include "sound/Result.h"
#include "sound/Sound.h"
#include "sound/System.h"
