/*
 * Builds the General options page and keeps it in step with update checks. The controls start from
 * a GeneralValues copy, and values() reads them back over that copy. When a successful check
 * reports in, showCheckResult updates the copy's check fields and the labels. Versions hold the
 * major number in the high 16 bits and the minor number in the low 16. Check dates are yyyymmdd
 * integers shown in the locale's order.
 */
#include "dialogs/general_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include "dialogs/bounded_number_edit.h"
#include "dialogs/page_controls.h"
#include "settings/setting_descriptors.h"

namespace melvore {

namespace {

// The date a record starts with says that no check was made.
const int kNeverChecked = defaultSettings().lastCheckDate;
// Result word bits: bit 30 marks a completed check, bit 31 a newer published version, and the low
// 29 bits hold that version.
constexpr std::uint32_t kCheckSucceeded = 1u << 30;
constexpr std::uint32_t kNewerPublished = 1u << 31;
constexpr std::uint32_t kVersionBits = (1u << 29) - 1;

// Fills the format's two placeholders with the major and minor numbers: 0x00020005 gives "2.5".
QString versionText(const QString& format, int version) {
    return format.arg(version >> 16).arg(version & 0xFFFF);
}

// Day, month and year in the order of the locale's short date format; day/month/year when the
// format names no order.
QString localeOrderedDate(int yyyymmdd) {
    // Zero-pads each part, so day 5 prints as "05".
    const QString day = QString("%1").arg(yyyymmdd % 100, 2, 10, QChar('0'));
    const QString month = QString("%1").arg(yyyymmdd / 100 % 100, 2, 10, QChar('0'));
    const QString year = QString("%1").arg(yyyymmdd / 10000, 4, 10, QChar('0'));
    const QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    // Only the first 'd', 'M' and 'y' in the locale format decide the order: "M/d/yy" gives
    // month/day/year.
    const qsizetype d = format.indexOf('d');
    const qsizetype m = format.indexOf('M');
    const qsizetype y = format.indexOf('y');
    if (d < 0 || m < 0 || y < 0) {
        return day + '/' + month + '/' + year;
    }
    // A format that starts with the year puts the year first and keeps day and month in the
    // format's order.
    if (y < d && y < m) {
        return d < m ? year + '/' + day + '/' + month : year + '/' + month + '/' + day;
    }
    return m < d ? month + '/' + day + '/' + year : day + '/' + month + '/' + year;
}

}  // namespace

QString lastCheckedText(int lastCheckDate, int checkCount) {
    const QString prefix = GeneralPage::tr("Date last checked: ");
    // A zero count and the date a fresh record starts with both read as never checked.
    if (checkCount == 0 || lastCheckDate == kNeverChecked) {
        return prefix + GeneralPage::tr("not checked");
    }
    return prefix + localeOrderedDate(lastCheckDate);
}

GeneralPage::GeneralPage(const GeneralValues& values, int ownVersion, UpdateActions actions,
                         QWidget* parent)
    : SheetPage(parent),
      m_values(values),
      m_ownVersion(ownVersion),
      m_actions(std::move(actions)),
      m_reducedSpan(addPageCheck(this, tr("Reduced Span"), values.reducedSpan)),
      m_includeHistory(addPageCheck(this, tr("Include History"), values.includeHistory)),
      m_bufferSize(new BoundedNumberEdit(rangeOf(&SettingsRecord::historyBufferSize), this)),
      m_webUpdates(addPageCheck(this, tr("Check for updates every"), values.webUpdates)),
      m_interval(new BoundedNumberEdit(rangeOf(&SettingsRecord::checkIntervalDays), this)),
      m_latest(new QLabel(this)),
      m_download(addPageButton(this, QString())),
      m_lastChecked(new QLabel(lastCheckedText(values.lastCheckDate, values.checkCount), this)) {
    m_bufferSize->setValue(values.historyBufferSize);
    m_bufferSize->setAccessibleName(tr("Buffer size"));
    // The buffer size can be edited only while history is included; the toggle connection keeps
    // this true afterwards.
    m_bufferSize->setEnabled(values.includeHistory);
    auto* bufferLabel = new QLabel(tr("Buffer size"), this);
    bufferLabel->setBuddy(m_bufferSize);
    connect(m_includeHistory, &QCheckBox::toggled, m_bufferSize, &QWidget::setEnabled);
    // Each edit of the buffer size marks the page modified; the interval does the same below.
    connect(m_bufferSize, &QSpinBox::textChanged, this, [this] { setModified(true); });

    auto* updates = new QGroupBox(tr("Updates"), this);
    m_interval->setValue(values.checkIntervalDays);
    m_interval->setAccessibleName(tr("Days between checks"));
    m_interval->setEnabled(values.webUpdates);
    connect(m_webUpdates, &QCheckBox::toggled, m_interval, &QWidget::setEnabled);
    connect(m_interval, &QSpinBox::textChanged, this, [this] { setModified(true); });
    auto* checkNowButton = addPageButton(updates, tr("Check Now"));
    // Both actions are optional; an empty function makes its button do nothing.
    connect(checkNowButton, &QPushButton::clicked, this, [this] {
        if (m_actions.checkNow) {
            m_actions.checkNow();
        }
    });
    connect(m_download, &QPushButton::clicked, this, [this] {
        if (m_actions.goToDownloadPage) {
            m_actions.goToDownloadPage();
        }
    });
    // Sets the download button's text, since the button was created with none.
    showLatestVersion(values.latestVersion);

    auto* grid = new QGridLayout(updates);
    grid->addWidget(m_webUpdates, 0, 0);
    grid->addWidget(m_interval, 0, 1);
    grid->addWidget(new QLabel(tr("days"), updates), 0, 2);
    grid->addWidget(
        new QLabel(versionText(tr("This installed version: %1.%2."), ownVersion), updates), 1, 0, 1,
        3);
    grid->addWidget(m_latest, 2, 0, 1, 3);
    grid->addWidget(m_download, 3, 0, 1, 3);
    grid->addWidget(m_lastChecked, 4, 0, 1, 2);
    grid->addWidget(checkNowButton, 4, 2);

    auto* history = new QHBoxLayout;
    history->addWidget(m_bufferSize);
    history->addWidget(bufferLabel);
    history->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_reducedSpan);
    layout->addWidget(m_includeHistory);
    layout->addLayout(history);
    layout->addWidget(updates);
    layout->addStretch();
}

GeneralValues GeneralPage::values() const {
    // Starts from the stored copy, so the check date, check count and latest version, which have
    // no control, carry over as showCheckResult last set them.
    GeneralValues values = m_values;
    values.reducedSpan = m_reducedSpan->isChecked();
    values.includeHistory = m_includeHistory->isChecked();
    values.historyBufferSize = m_bufferSize->value();
    values.webUpdates = m_webUpdates->isChecked();
    values.checkIntervalDays = m_interval->value();
    return values;
}

bool GeneralPage::validatePage() {
    // Checks the buffer size first; the interval is checked only if that passes.
    return m_bufferSize->checkRange() && m_interval->checkRange();
}

void GeneralPage::showLatestVersion(int version) {
    // A recorded version older than this one shows no latest version and a disabled button with
    // generic text. An equal one is shown, but its button stays disabled; only a newer one enables
    // it.
    if (version < m_ownVersion) {
        m_latest->clear();
        m_download->setText(tr("Go to download page for latest version"));
        m_download->setEnabled(false);
        return;
    }
    m_latest->setText(versionText(tr("Latest version: %1.%2."), version));
    m_download->setText(versionText(tr("Go to download page for ver. %1.%2."), version));
    m_download->setEnabled(m_ownVersion < version);
}

void GeneralPage::showCheckResult(std::uint32_t result, int lastCheckDate, int checkCount) {
    // A failed check changes nothing on the page.
    if ((result & kCheckSucceeded) == 0) {
        return;
    }
    m_values.lastCheckDate = lastCheckDate;
    m_values.checkCount = checkCount;
    m_lastChecked->setText(lastCheckedText(lastCheckDate, checkCount));
    // The version comes from the low 29 bits and is taken only when it is flagged as newer and is
    // above this version.
    const int published = static_cast<int>(result & kVersionBits);
    if ((result & kNewerPublished) != 0 && published > m_ownVersion) {
        m_values.latestVersion = published;
        showLatestVersion(published);
    }
}

}  // namespace melvore
