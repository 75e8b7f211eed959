// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QStringView>

namespace ondalog {

// The closing line "END-OF-LOG:", also with spaces or tabs after it, as some programs
// write it. A robot reading a log stops at the first one.
bool isClosingLine(QByteArrayView line);
bool isClosingLine(QStringView line);

// Tells, line by line in file order, which lines of a file a load leaves out: every
// closing line and the blank lines that follow one, so that the reports added after a
// load come before the one closing line the save writes, and a robot reads them.
class ClosingLineFilter {
public:
    bool leavesOut(QByteArrayView line) {
        // Asked of every line of a load: most are told by their first byte.
        if (!m_afterClosingLine && !line.startsWith('E'))
            return false;
        return leavesOutAfterLook(line);
    }

private:
    bool leavesOutAfterLook(QByteArrayView line);

    bool m_afterClosingLine = false;
};

}  // namespace ondalog
