// SPDX-License-Identifier: MIT
#include "browser/browserenv.h"

#include "browser/browserpage.h"
#include "browser/cookiemirror.h"
#include "net/cookiejar.h"
#include "settings/makefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QWebEngineProfile>

namespace phodex {

// Formats a failure as the reason followed by the code in eight hex digits: reason "x" with code 2
// gives "x (0x00000002)".
QString BrowserFailureText(const char* reason, quint32 code) {
    return QString::asprintf("%s (0x%08X)", reason, code);
}

// The jar is the setup's own when one is given, else the process-wide one. A missing helper
// program fails before any folder is made, and an empty profile folder or a non-empty answer from
// MakeFolderPath fails too; each failure is only recorded as text, and the profile is then never
// made.
BrowserEnvironment::BrowserEnvironment(const BrowserSetup& setup, QObject* parent)
    : QObject(parent), m_setup(setup), m_jar(setup.jar ? *setup.jar : CookieJar::instance()) {
    if (!helperProgramPresent()) {
        fail(kNoBrowserComponent, kFileNotFoundCode);
        return;
    }
    m_folder = QDir::cleanPath(setup.profileFolder);
    if (setup.profileFolder.isEmpty() ||
        !MakeFolderPath(m_folder + u'/', nullptr, kPrivateFolderMode).isEmpty())
        fail(kNoEnvironment, kFailureCode);
}

BrowserEnvironment::~BrowserEnvironment() {
    // The mirror listens to the profile's store: it goes first.
    delete m_mirror;
    delete m_profile;
}

// Made on the first call and kept, so later calls return the same profile; while the environment
// is unusable it stays nullptr. Storage and cache both live under the profile folder, and the
// cookie mirror is made over the profile's cookie store and the jar as soon as the profile exists.
QWebEngineProfile* BrowserEnvironment::profile() {
    if (m_profile || !usable())
        return m_profile;
    m_profile = new QWebEngineProfile(m_setup.storageName, this);
    m_profile->setPersistentStoragePath(m_folder);
    m_profile->setCachePath(m_folder + QStringLiteral("/cache"));
    // Session cookies are logins too; the next run must still be logged in.
    m_profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
    // Some login pages turn away browsers they do not know by name.
    m_profile->setHttpUserAgent(
        m_profile->httpUserAgent().remove(QRegularExpression(QStringLiteral("QtWebEngine/\\S+ "))));
    m_mirror = new CookieMirror(m_profile->cookieStore(), m_jar, this);
    return m_profile;
}

// Gives nullptr when no profile can be made, so callers must check before using the page.
QWebEnginePage* BrowserEnvironment::newPage(QObject* parent) {
    QWebEngineProfile* made = profile();
    return made ? new BrowserPage(made, parent) : nullptr;
}

// Without a notice callback in the setup, the failure is shown in a critical message box.
void BrowserEnvironment::notifyFailure(const QString& text) const {
    if (m_setup.failureNotice)
        m_setup.failureNotice(text);
    else
        QMessageBox::critical(nullptr, QStringLiteral("Failure"), text);
}

// The QTWEBENGINEPROCESS_PATH variable wins; only without it is the helper looked for in Qt's
// library executables folder. The file must be executable, not merely present.
bool BrowserEnvironment::helperProgramPresent() const {
    QString helper = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (helper.isEmpty())
        helper = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) +
                 QStringLiteral("/QtWebEngineProcess");
    return QFileInfo(helper).isExecutable();
}

// Only records the text; the constructor returns right after, leaving the environment unusable.
void BrowserEnvironment::fail(const char* reason, quint32 code) {
    m_failure = BrowserFailureText(reason, code);
}

} // namespace phodex
