/*
 * Holds the time program's labels for offsets and value sources, by position.
 */
#include "Rgl700/DataZeitProg.h"

// Index 0 means no offset; input k has its plus at 2k - 1 and its minus at 2k, so "E3-" is 6.
const char* const r700WertZFZeitOffset::Labels[21] = {"",    "E1+", "E1-", "E2+", "E2-", "E3+",  "E3-",
                                                      "E4+", "E4-", "E5+", "E5-", "E6+", "E6-",  "E7+",
                                                      "E7-", "E8+", "E8-", "E9+", "E9-", "E10+", "E10-"};
// Two fixed choices come first, so input k stands at k + 1: "E10" is 11.
const char* const r700WertZFWertQuelle::Labels[12] = {"unbenutzt", "benutzerdef.", "E1", "E2", "E3", "E4",
                                                      "E5",        "E6",           "E7", "E8", "E9", "E10"};
