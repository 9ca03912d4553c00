#pragma once
// The screen size lives with the other platform settings; cameras read it from there.
#include "engine/platform/Screen.h"
