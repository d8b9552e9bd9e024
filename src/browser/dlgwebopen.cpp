// SPDX-License-Identifier: MIT
#include "browser/dlgwebopen.h"

#include "browser/addressbar.h"
#include "core/installedsites.h"
#include "core/seams/browserbridge.h"
#include "core/sitevalues.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace phodex {

// Pressing open in the address bar goes through openTyped; the close timer only counts ticks while
// self-closing is set.
CDlgWebOpen::CDlgWebOpen(BrowserEnvironment& env, SiteValues* siteValues, QWidget* owner)
    : BrowserDialog(env, owner,
                    tr("登录成功后请将该登录窗口关闭，如果没有看到登录的地方，"
                       "可将该窗口最大化")),
      m_siteValues(siteValues) {
    connect(addressBar(), &AddressBar::openRequested, this, &CDlgWebOpen::openTyped);
    connect(&m_closeTimer, &QTimer::timeout, this, &CDlgWebOpen::tick);
}

// Set up on the first show rather than in the constructor, so the address, close-after and tick
// settings made between construction and show() still count.
void CDlgWebOpen::showEvent(QShowEvent* event) {
    if (!m_initialised) {
        m_initialised = true;
        initialise();
    }
    BrowserDialog::showEvent(event);
}

// A navigation asked for before the browser was ready is remembered in m_openWhenReady and done by
// this ready callback. With no address, the clipboard text only fills the field. The timer starts
// only for a positive close-after.
void CDlgWebOpen::initialise() {
    centreOnOwner();
    startBrowser([this] {
        if (m_openWhenReady)
            browser().navigate(m_address);
    });
    if (!m_address.isEmpty()) {
        addressBar()->setText(m_address);
        openTyped();
    } else if (const QClipboard* clipboard = QGuiApplication::clipboard()) {
        addressBar()->setText(clipboard->text());
    }
    if (m_closeAfter > 0)
        m_closeTimer.start(m_tickMs);
}

// Takes the field's text, so whatever the user edited or pasted is what opens.
void CDlgWebOpen::openTyped() {
    m_address = addressBar()->text();
    if (browser().isReady())
        browser().navigate(m_address);
    else
        m_openWhenReady = true;
}

// The count rises after the check: with close-after 5 the ticks take it from 0 to 5 and the sixth
// tick closes the window with result 1.
void CDlgWebOpen::tick() {
    if (m_ticks >= m_closeAfter) {
        m_closeTimer.stop();
        done(1);
        return;
    }
    ++m_ticks;
}

// m_closing swallows further closes while the page text is being read. Values are read only with
// site values and a site that reads the current address; the QPointer lets the callback do nothing
// if the window was destroyed meanwhile.
void CDlgWebOpen::reject() {
    if (m_closing)
        return;
    std::vector<LoginPageValue> values;
    if (m_siteValues)
        values = InstalledLoginPageValues(browser().currentAddress());
    if (values.empty()) {
        BrowserDialog::reject();
        return;
    }
    m_closing = true;
    QPointer<CDlgWebOpen> self = this;
    browser().pageText(true, kTokenReadMs, [self, values](const QString& bodyHtml) {
        if (!self)
            return;
        self->keepPageValues(values, bodyHtml);
        self->m_closing = false;
        self->BrowserDialog::reject();
    });
}

// Only reached with values, which need site values, so m_siteValues is set here. An empty
// extraction leaves any stored value untouched.
void CDlgWebOpen::keepPageValues(const std::vector<LoginPageValue>& values,
                                 const QString& bodyHtml) {
    for (const LoginPageValue& value : values) {
        const QString text = value.extract(bodyHtml);
        if (!text.isEmpty())
            m_siteValues->setValue(value.key, text);
    }
}

} // namespace phodex
