#pragma once

// The daylight-saving rules are calendar arithmetic and sit with it, below
// both the astronomy texts and the locations; the location code and its
// callers reach them under this name too.
#include "astronomy/calendar/DaylightSaving.h"
