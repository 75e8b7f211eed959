// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSettings;

namespace ondalog {

class TForm1;
class TForm2;

// What the program remembers of its listener from one run to the next: the language,
// the SWL call and the header dialog's fields but the claimed score and the soapbox
// comments. Applied once the windows exist; each is stored as soon as it changes.
// With nothing stored the windows keep their start values.
class RememberedSettings : public QObject {
    Q_OBJECT
public:
    RememberedSettings(QSettings &store, TForm1 &form1, TForm2 &form2);

    // The folder the Open and Save dialogs showed last; empty when none is stored.
    static QString dialogFolder(QSettings &store);
    static void setDialogFolder(QSettings &store, const QString &folder);

private:
    QSettings &m_store;
};

}  // namespace ondalog
