// SPDX-License-Identifier: MIT
#pragma once

#include "browser/browserdialog.h"
#include "core/loginitem.h"

#include <QTimer>

#include <vector>

namespace phodex {

class SiteValues;

// The site login window: the user logs in on the site's own page and closes
// the window; the login's cookies reach the engine through the shared jar.
// Closed by the user on a page a site reads values from (see LoginPageValue),
// it first reads them into the run's site values. Open it modeless with show(), or modal with
// open().
class CDlgWebOpen : public BrowserDialog {
    Q_OBJECT
public:
    // One "second" of the close timer.
    static constexpr int kTickMs = 1000;
    // The longest the window waits for the page when reading the token.
    static constexpr int kTokenReadMs = 5000;

    CDlgWebOpen(BrowserEnvironment& env, SiteValues* siteValues, QWidget* owner = nullptr);

    // The page to open; with none, the field shows the clipboard's text and
    // nothing opens until "打开" is pressed.
    void setAddress(const QString& address) { m_address = address; }
    QString address() const { return m_address; }
    // With seconds > 0 the window closes itself, with result 1, at the tick
    // after `seconds` ticks (login mode 4: about five seconds).
    void setCloseAfter(int seconds) { m_closeAfter = seconds; }
    void setTickMs(int ms) { m_tickMs = ms; }
    int ticks() const { return m_ticks; }

    // The user's close: the page's values first, when a site reads any.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initialise();
    void openTyped();
    void tick();
    void keepPageValues(const std::vector<LoginPageValue>& values, const QString& bodyHtml);

    SiteValues* m_siteValues;
    QString m_address;
    int m_closeAfter = 0;
    int m_ticks = 0;
    int m_tickMs = kTickMs;
    bool m_initialised = false;
    bool m_openWhenReady = false;
    bool m_closing = false;
    QTimer m_closeTimer;
};

} // namespace phodex
