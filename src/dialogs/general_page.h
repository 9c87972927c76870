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
    bool reducedSpan = true;
    bool includeHistory = true;
    int historyBufferSize = 50;
    bool webUpdates = false;
    int checkIntervalDays = 21;
    int lastCheckDate = 19700101;  // yyyymmdd
    int checkCount = 0;
    int latestVersion = 0;  // (major * 65536) + minor, from the last check
};

// What "Check Now" found: the check's result bits and the settings it left.
struct UpdateCheckOutcome {
    std::uint32_t result = 0;
    int lastCheckDate = 19700101;
    int checkCount = 0;
};

// The General page's update buttons run these.
struct UpdateActions {
    std::function<UpdateCheckOutcome()> checkNow;
    std::function<void()> goToDownloadPage;
};

// "Date last checked: " with the date in the order the locale writes dates.
QString lastCheckedText(int lastCheckDate, int checkCount);

// The General page: span, history and the update check.
class CDlgPPGeneral : public SheetPage {
    Q_OBJECT

public:
    CDlgPPGeneral(const GeneralValues& values, int ownVersion, UpdateActions actions,
                  QWidget* parent = nullptr);

    GeneralValues values() const;
    bool validatePage() override;

private:
    void showLatestVersion(int version);
    void checkNow();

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
