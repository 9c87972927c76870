/*
 * The constructor opens the file named by the variable for appending, once; record then writes one
 * tab-separated line and flushes it, or does nothing when no file is open.
 */
#include "shell/caption_log.h"

namespace melvore {

CaptionLog::CaptionLog() {
    const QString path = qEnvironmentVariable("MELVORE_CAPTION_LOG");
    if (!path.isEmpty()) {
        m_file.setFileName(path);
        m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    }
}

void CaptionLog::record(const QString& title, const QString& chordPane, const QString& statusPane) {
    if (m_file.isOpen()) {
        m_file.write((title + '\t' + chordPane + '\t' + statusPane + '\n').toUtf8());
        m_file.flush();
    }
}

}  // namespace melvore
