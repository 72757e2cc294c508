#pragma once

#include <string_view>

// A field of /proc/self/status in KiB ("VmRSS", "VmHWM"), or -1 when it cannot be read.
long statusKiB(std::string_view field);
