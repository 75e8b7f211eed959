#pragma once

#include <QString>
#include <QStringList>

namespace ondalog {

// The values of the header dialog that go into the header block, untrimmed.
struct HeaderValues {
    QString contest;
    QString usedCall;  // spaces are removed when the block is composed
    QString category;
    QString claimedScore;
    QString name;
    QString email;
    QString street;
    QString city;
    QString country;
    QString operators;
    QStringList soapbox;  // one entry per displayed line of the comments box
};

// The header block in file order, from "START-OF-LOG: 2.0" to the credit line.
QStringList composeHeaderBlock(const HeaderValues &values);

}  // namespace ondalog
