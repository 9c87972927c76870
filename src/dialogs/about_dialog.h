#pragma once

#include <QDialog>

class QPushButton;

namespace melvore {

// What the About box says about the machine: the distribution's name and version, and the
// screen's aspect ratio and mean resolution.
struct PlatformFacts {
    QString systemName;
    QString systemVersion;
    float aspectRatio = 0.0f;
    int dpi = 96;
};

// "Platform: " with the system, and in the long form the screen's aspect ratio and DPI.
QString platformLine(const PlatformFacts& facts, bool longForm);

// The About box: name, version, copyright, the platform line (a click switches between its
// long and short forms), the licence, and links to the donation page and the web site.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(const PlatformFacts& facts, QWidget* parent = nullptr);

private:
    PlatformFacts m_facts;
    bool m_longForm = true;
    QPushButton* m_platform;
};

}  // namespace melvore
