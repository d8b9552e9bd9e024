// SPDX-License-Identifier: MIT
#include "browser/loginlauncher.h"

#include "browser/dlgweb.h"
#include "browser/dlgwebopen.h"

namespace phodex {

// The launcher is a QObject child of the owner.
LoginLauncher::LoginLauncher(BrowserEnvironment& env, SiteValues* siteValues, QWidget* owner)
    : QObject(owner), m_env(env), m_siteValues(siteValues), m_owner(owner) {}

// Deletes a modeless window still open; the modal ones delete themselves on close.
LoginLauncher::~LoginLauncher() {
    destroyLoginWindow();
}

// Browser items always open the modal browser window; `modeless` matters only for site logins.
void LoginLauncher::open(const LoginItem& item, const LoginRequest& request, bool modeless) {
    const QString page = LoginInitialPage(item, request);
    if (item.window == LoginWindow::Browser)
        openBrowserLogin(page);
    else
        openSiteLogin(page, modeless);
}

// A modeless window is parented to the owner and remembered, so the next login replaces it. A
// modal one gets no owner, is not remembered and deletes itself on close.
CDlgWebOpen* LoginLauncher::openSiteLogin(const QString& address, bool modeless) {
    destroyLoginWindow();
    auto* window = new CDlgWebOpen(m_env, m_siteValues, modeless ? m_owner.data() : nullptr);
    window->setAddress(address);
    if (modeless) {
        m_loginWindow = window;
    } else {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setModal(true);
    }
    window->show();
    return window;
}

// Also destroys a modeless site window first; open() shows the dialog modal without a nested event
// loop.
CDlgWeb* LoginLauncher::openBrowserLogin(const QString& address) {
    destroyLoginWindow();
    auto* window = new CDlgWeb(m_env, m_owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAddress(address);
    window->open();
    return window;
}

// Deleting a null pointer does nothing, and the QPointer is null once the window is gone.
void LoginLauncher::destroyLoginWindow() {
    delete m_loginWindow.data();
}

} // namespace phodex
