// Helpers of the RGL700's data tests: the shared image and XML helpers.
#pragma once

#include "../codec/ImageTestSupport.h"
#include "Rgl700/values/DataWert.h"
