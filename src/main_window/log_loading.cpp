// Loading a Cabrillo file to continue a log.
#include "log_format/file_names.h"
#include "log_format/log_file.h"
#include "log_format/qso_line.h"
#include "main_window/log_list_box.h"
#include "main_window/tform1.h"
#include "platform/drop_down.h"
#include "platform/edit_box.h"
#include "ui_text/main_window_texts.h"

namespace ondalog {

void TForm1::Button6Click() {
    // Reports not yet saved are offered a save before anything can replace them.
    if (m_flags.LogModified && !askToSaveFirst(main_window_text::kNotSavedAtExit))
        return;
    OpenDialog1.filter = main_window_text::kOpenFilter;
    OpenDialog1.filterIndex = 1;
    if (!OpenDialog1.execute(this))
        return;
    loadLog(OpenDialog1.fileName);
}

void TForm1::loadLog(const QString &path) {
    // The list is replaced only once the whole file has been read.
    QStringList lines = readLogFile(path);
    ListBox1->replaceLines(std::move(lines));
    m_flags.HeaderWritten = true;
    ListBox1->selectLast();
    if (ListBox1->count() > 0)
        restoreFromLastLine();
    Edit1->setText(swlCallFromFileName(path));
    Edit4->setFocus();
}

void TForm1::restoreFromLastLine() {
    const std::optional<QsoColumns> columns = readQsoColumns(ListBox1->lines().constLast());
    if (!columns)
        return;
    if (const std::optional<int> band = bandFromFrequency(columns->frequency))
        ComboBox1->setItemIndex(*band);
    ComboBox2->setItemIndex(modeFromCode(columns->mode) == Mode::SSB ? 0 : 1);
    ComboBox2Change();
    Edit2->setText(columns->date);
    Edit3->setText(columns->hour + u':' + columns->minutes);
    UpDown1->setPosition(toWholeNumber(columns->minutes));
}

}  // namespace ondalog
