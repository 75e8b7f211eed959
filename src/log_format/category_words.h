// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace ondalog {

// A category as Cabrillo 3.0 writes it.
struct Category3 {
    QStringList lines;    // "CATEGORY-...: value", at most one per tag, in a fixed order
    QStringList unknown;  // words 3.0 has no tag for, and a second value for a tag given
};

// The 3.0 tags of category words (the header dialog's field, a 2.0 CATEGORY line): a
// word that 3.0 knows gives its tag, a 2.0 word that stands for two (MULTI-ONE,
// SINGLE-OP-ASSISTED) gives both. Words compare without regard to case and are written
// as 3.0 spells them. No tag comes without a word that gives it: 3.0 requires none.
Category3 category3(QStringView words);

// Whether a header tag is one of the CATEGORY-* tags of 3.0.
bool isCategoryTag3(QStringView tag);

}  // namespace ondalog
