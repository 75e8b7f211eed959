// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/remembered_settings.h"

#include "adif_export/adif_export_window.h"
#include "header_dialog/tform2.h"
#include "main_window/tform1.h"
#include "platform/edit_box.h"

#include <QRadioButton>
#include <QSettings>

namespace ondalog {
namespace {

const QString kLanguage = QStringLiteral("language");
const QString kEnglish = QStringLiteral("en");
const QString kPolish = QStringLiteral("pl");
const QString kDialogFolder = QStringLiteral("dialogs/folder");
const QString kOwnReport = QStringLiteral("adifExport/ownReport");

// The own report's choices as the settings file names them.
const std::pair<OwnReport, const char *> kOwnReportNames[] = {
    {OwnReport::LeftOut, "none"},
    {OwnReport::FixedPerMode, "fixed"},
    {OwnReport::AsHeard, "heard"},
};

}  // namespace

RememberedSettings::RememberedSettings(QSettings &store, TForm1 &form1, TForm2 &form2)
    : m_store(store) {
    if (m_store.value(kLanguage).toString() == kEnglish)
        form1.RadioButton2->setChecked(true);  // relabels the window as a click does
    connect(form1.RadioButton1, &QRadioButton::toggled, this, [this](bool polish) {
        m_store.setValue(kLanguage, polish ? kPolish : kEnglish);
    });

    const std::pair<const char *, EditBox *> fields[] = {
        {"swlCall", form1.Edit1},
        {"header/usedCall", form2.Edit1},
        {"header/contest", form2.Edit10},
        {"header/category", form2.Edit9},
        {"header/name", form2.Edit2},
        {"header/email", form2.Edit3},
        {"header/street", form2.Edit4},
        {"header/city", form2.Edit5},
        {"header/country", form2.Edit6},
        {"header/operators", form2.Edit8},
    };
    for (const auto &[name, field] : fields) {
        const QString key = QLatin1String(name);
        if (m_store.contains(key))
            field->setText(m_store.value(key).toString());
        connect(field, &EditBox::textChanged, this,
                [this, key](const QString &text) { m_store.setValue(key, text); });
    }

    if (AdifExportWindow *made = form1.adifExportWindowIfMade())
        rememberOwnReport(made);
    connect(&form1, &TForm1::adifExportWindowMade, this, &RememberedSettings::rememberOwnReport);
}

void RememberedSettings::rememberOwnReport(AdifExportWindow *window) {
    // A name this program does not know leaves the window's own choice.
    const QString stored = m_store.value(kOwnReport).toString();
    for (const auto &[choice, name] : kOwnReportNames)
        if (stored == QLatin1String(name))
            window->setOwnReport(choice);
    connect(window, &AdifExportWindow::ownReportChanged, this, [this](OwnReport chosen) {
        for (const auto &[choice, name] : kOwnReportNames)
            if (choice == chosen)
                m_store.setValue(kOwnReport, QLatin1String(name));
    });
}

QString RememberedSettings::dialogFolder(QSettings &store) {
    return store.value(kDialogFolder).toString();
}

void RememberedSettings::setDialogFolder(QSettings &store, const QString &folder) {
    if (!folder.isEmpty())
        store.setValue(kDialogFolder, folder);
}

}  // namespace ondalog
