// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ondalog::bench {

// The child of BM_AdifExportPeakOverFile: exports the log in path to target, the whole
// file made at once (stream false) or as a stream, and prints by how many KiB the peak
// resident memory grew meanwhile and how many it is above its start afterwards.
int measureAdifPeak(const QString &path, const QString &target, bool stream);

}  // namespace ondalog::bench
