// The look-alikes that code page 936 offers for characters that GBK lacks.
#pragma once

#include "common/gbk.h"

namespace GBK_HELPER {

void AddBestFits(common::gbk::Table& table);

}  // namespace GBK_HELPER
