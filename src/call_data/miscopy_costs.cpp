// SPDX-License-Identifier: GPL-3.0-or-later
#include "call_data/miscopy_costs.h"

#include <algorithm>

namespace ondalog::miscopy {
namespace {

// The costs are ten times the natural logarithm of how much less likely than certain
// each slip is, among the slips listeners make: a change within a group of characters
// alike is one of a handful of slips a call offers, the likelier the fewer the group
// has; a lost character or a swap one of as many as the call has characters; a
// character added is also any of 36.
constexpr int kAlikeBase = 22;    // a group of two: M or N, O or 0, F or S
constexpr int kAlikeFurther = 2;  // more for each further element between them in CW
constexpr int kOneElement = 45;   // CW characters one element apart outside the groups
constexpr int kOther = 60;        // any other change
constexpr int kLostShort = 30;    // a lost E, T or I in CW
constexpr int kLost = 34;
constexpr int kAddedShort = 60;   // an E, T or I heard in a gap in CW
constexpr int kAdded = 70;
constexpr int kSwapped = 32;

// Ten times the logarithm of the characters a group offers for one of its own.
int groupCost(std::string_view group) {
    static constexpr int kOthers[] = {0, 0, 0, 7, 11, 14, 16, 18, 19};
    return kAlikeBase + kOthers[std::min<size_t>(group.size(), 8)];
}

constexpr std::string_view kLetters[] = {".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",
                                         ".---", "-.-",  ".-..", "--",   "-.",  "---",  ".--.", "--.-", ".-.",
                                         "...",  "-",    "..-",  "...-", ".--", "-..-", "-.--", "--.."};
constexpr std::string_view kDigits[] = {"-----", ".----", "..---", "...--", "....-",
                                        ".....", "-....", "--...", "---..", "----."};

// The fewest elements changed, added or dropped to make one pattern the other.
int elementsApart(std::string_view a, std::string_view b) {
    std::array<int, 8> row{};
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (size_t j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The group holding both characters, empty for none.
template <size_t N>
std::string_view groupOf(const std::array<std::string_view, N> &groups, char a, char b) {
    for (const std::string_view group : groups)
        if (group.find(a) != std::string_view::npos && group.find(b) != std::string_view::npos)
            return group;
    return {};
}

bool isShort(char c) { return c == 'E' || c == 'T' || c == 'I'; }

}  // namespace

std::string_view morseOf(char c) {
    if (c >= 'A' && c <= 'Z')
        return kLetters[c - 'A'];
    if (c >= '0' && c <= '9')
        return kDigits[c - '0'];
    if (c == '/')
        return "-..-.";
    return {};
}

int changed(Mode mode, char sent, char typed) {
    if (sent == typed)
        return 0;
    if (mode == Mode::SSB) {
        const std::string_view group = groupOf(kSsbAlike, sent, typed);
        return group.empty() ? kOther : groupCost(group);
    }
    const std::string_view a = morseOf(sent), b = morseOf(typed);
    const int apart = a.empty() || b.empty() ? 9 : elementsApart(a, b);
    if (const std::string_view group = groupOf(kCwAlike, sent, typed); !group.empty())
        return groupCost(group) + kAlikeFurther * (std::min(apart, 4) - 1);
    return apart == 1 ? kOneElement : kOther;
}

int lost(Mode mode, char sent) { return mode == Mode::CW && isShort(sent) ? kLostShort : kLost; }

int added(Mode mode, char typed) { return mode == Mode::CW && isShort(typed) ? kAddedShort : kAdded; }

int swapped() { return kSwapped; }

}  // namespace ondalog::miscopy
