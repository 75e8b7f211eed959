// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "log_format/qso_line.h"

#include <QByteArrayView>

#include <array>
#include <string_view>

namespace ondalog {

// How likely a listener is to make each slip in copying a call, as a cost: the lower,
// the likelier. In CW the characters whose dit-dah patterns differ by one element are
// the ones mistaken for each other, and a short E, T or I is easily lost or heard in
// a gap; on SSB the letters that sound alike in their English names are. A character
// lost is likelier than one heard that was not sent (that could be any character),
// and two neighbours swapped are a slip of the hand in either mode.
namespace miscopy {

// The characters mistaken for each other in CW, and on SSB.
inline constexpr std::array<std::string_view, 8> kCwAlike{"ETISH5", "ANRW", "DB6", "UV4", "GZ7", "KCY", "O0", "MN"};
inline constexpr std::array<std::string_view, 4> kSsbAlike{"BDEGPTVZ", "MN", "FS", "AJK"};

// The dits and dahs of a character of a call, empty for none.
std::string_view morseOf(char c);

// The cost of typing `typed` where `sent` was sent.
int changed(Mode mode, char sent, char typed);
// The cost of sent being lost: the typed call lacks it.
int lost(Mode mode, char sent);
// The cost of typed being heard where nothing was sent.
int added(Mode mode, char typed);
// The cost of two neighbours typed in the wrong order.
int swapped();
// What a lost character costs more at the very end of a call: the end of a call is
// the part heard last, before the pause.
inline constexpr int kLostAtTheEnd = 1;
// What a lost character costs less beside one like it: either of the two may be lost.
inline constexpr int kLostOfTwo = 7;

}  // namespace miscopy
}  // namespace ondalog
