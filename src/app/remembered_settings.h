// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSettings;

namespace ondalog {

class AdifExportWindow;
class TForm1;
class TForm2;

// What the program remembers of its listener from one run to the next: the language,
// the SWL call, the header dialog's fields but the claimed score and the soapbox
// comments, and the ADIF export's own report. Applied once the windows exist (the
// ADIF window's when it is made); each is stored as soon as it changes.
// With nothing stored the windows keep their start values.
class RememberedSettings : public QObject {
    Q_OBJECT
public:
    RememberedSettings(QSettings &store, TForm1 &form1, TForm2 &form2);

    // The folder the Open and Save dialogs showed last; empty when none is stored.
    static QString dialogFolder(QSettings &store);
    static void setDialogFolder(QSettings &store, const QString &folder);

private:
    void rememberOwnReport(AdifExportWindow *window);

    QSettings &m_store;
};

}  // namespace ondalog
