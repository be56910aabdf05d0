#include "Rgl700/bus/DataKNX.h"

const char* const r700KNXDpt::Labels[17] = {"-",
                                            "DPT 1 (1-bit)",
                                            "DPT 2",
                                            "DPT 3",
                                            "DPT 4",
                                            "DPT 5 (8-bit unsigned integer)",
                                            "DPT 6 (8-bit signed integer)",
                                            "DPT 7 (16-bit unsigned integer)",
                                            "DPT 8 (16-bit signed integer)",
                                            "DPT 9 (16-bit floating point)",
                                            "DPT 10",
                                            "DPT 11",
                                            "DPT 12 (32-bit unsigned integer)",
                                            "DPT 13 (32-bit signed integer)",
                                            "DPT 14 (32-bit floating point)",
                                            "DPT 15",
                                            "DPT 16"};
