/*
 * Looks up one number in the process's status file.
 */
#include "process_memory.h"

#include <fstream>
#include <string>

long statusKiB(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The colon test keeps "VmRS" from matching "VmRSS:".
    if (line.size() > field.size() && line.compare(0, field.size(), field) == 0 &&
        line[field.size()] == ':') {
      try {
        // stol skips the leading blanks and stops before the unit.
        return std::stol(line.substr(field.size() + 1));
      } catch (...) {
        return -1;
      }
    }
  }
  return -1;
}
