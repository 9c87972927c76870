#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "dialogs/sheet_page.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace melvore {

class BoundedNumberEdit;

// What the General page shows and edits.
struct GeneralValues {
    bool reducedSpan;
    bool includeHistory;
    int historyBufferSize;
    bool webUpdates;
    int checkIntervalDays;
    int lastCheckDate;  // yyyymmdd
    int checkCount;
    int latestVersion;  // (major * 65536) + minor, from the last check
};

// The General page's update buttons run these; a check's answer comes back later through
// `showCheckResult`.
struct UpdateActions {
    std::function<void()> checkNow;
    std::function<void()> goToDownloadPage;
};

// "Date last checked: " with the date in the order the locale writes dates.
QString lastCheckedText(int lastCheckDate, int checkCount);

// The General page: span, history and the update check.
class GeneralPage : public SheetPage {
    Q_OBJECT

public:
    GeneralPage(const GeneralValues& values, int ownVersion, UpdateActions actions,
                QWidget* parent = nullptr);

    GeneralValues values() const;
    bool validatePage() override;

    // What "Check Now" found: its result word and the settings a successful check left.
    void showCheckResult(std::uint32_t result, int lastCheckDate, int checkCount);

private:
    void showLatestVersion(int version);

    GeneralValues m_values;
    int m_ownVersion;
    UpdateActions m_actions;
    QCheckBox* m_reducedSpan;
    QCheckBox* m_includeHistory;
    BoundedNumberEdit* m_bufferSize;
    QCheckBox* m_webUpdates;
    BoundedNumberEdit* m_interval;
    QLabel* m_latest;
    QPushButton* m_download;
    QLabel* m_lastChecked;
};

}  // namespace melvore
