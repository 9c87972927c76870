#pragma once

#include <QFile>
#include <QString>

namespace melvore {

// When MELVORE_CAPTION_LOG names a file, every title and status change is appended to it as
// one line "title<TAB>chord pane<TAB>status pane", so scripts can follow the window.
class CaptionLog {
public:
    CaptionLog();
    void record(const QString& title, const QString& chordPane, const QString& statusPane);

private:
    QFile m_file;
};

}  // namespace melvore
