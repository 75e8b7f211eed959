// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_format/qso_line.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>

#include <array>

namespace ondalog {

class CallList;

// The corpus the call help's ranking is measured on: real calls of a call list, each
// miscopied in one of the ways listeners miscopy calls.
enum class MiscopyKind {
    CwAlike,   // a character mistaken for one of its CW group (E/T/I/S/H/5, A/N/R/W, …)
    SsbAlike,  // a letter mistaken for one that sounds alike (B/D/E/G/P/T/V/Z, M/N, F/S, A/J/K)
    Lost,      // a character dropped
    Added,     // a character (any letter or digit) added
    Swapped,   // two neighbours typed in the wrong order
};
inline constexpr std::array<MiscopyKind, 5> kMiscopyKinds{MiscopyKind::CwAlike, MiscopyKind::SsbAlike,
                                                          MiscopyKind::Lost, MiscopyKind::Added,
                                                          MiscopyKind::Swapped};
const char *nameOf(MiscopyKind kind);

struct Miscopy {
    MiscopyKind kind = MiscopyKind::Lost;
    Mode mode = Mode::CW;  // the mode it was heard in
    QByteArray meant;      // the call sent, a listed one, with its prefix or marks if any
    QByteArray typed;      // what the listener typed
    QByteArray group;      // of the alike kinds, the characters mistaken for each other
};

// perKind miscopies of each kind, of calls drawn at random from calls (those of list
// without slashes). The same seed and calls give the same corpus on every system: the
// draws are a 32-bit Mersenne Twister's, taken modulo. A miscopy that the list holds
// (another station's call) or that is shorter than three characters is drawn again.
// Of the CW kind, those of CW; of the SSB kind, SSB; the rest half and half. One in
// eight is a portable or prefixed call, the miscopy in its base call: OK1YR/P for
// OK1RR/P, I2/K3LP for I2/K3LR.
QList<Miscopy> makeMiscopies(const QByteArrayList &calls, const CallList &list, int perKind, quint32 seed);

// The calls of list's content without slashes, in its order.
QByteArrayList plainCallsOf(QByteArrayView content);

}  // namespace ondalog
