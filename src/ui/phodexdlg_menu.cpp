// SPDX-License-Identifier: MIT
// The menu bar: login, settings with the per-category options, import and
// export, tools and help.
#include "ui/phodexdlg.h"

#include "browser/loginlauncher.h"
#include "core/catalogue.h"
#include "download/postprocessoptions.h"
#include "settings/language.h"
#include "settings/record.h"
#include "ui/aboutdialog.h"
#include "ui/commandids.h"
#include "ui/dlgdownset.h"
#include "ui/dlgsaveset.h"
#include "ui/historycombo.h"
#include "ui/productpages.h"

#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <iterator>
#include <vector>

namespace phodex {

namespace {

// The common option items in the order the menu lists them; the items a
// site's category brings follow them.
constexpr int kOptionMenuOrder[] = {32802, 32804, 32799, 32800, 32774, 32812, 32808, 32814};

// Builds the ids in menu order: the fixed list first, then each OptionItems entry whose menuId is
// not already present, in the order OptionItems gives. Duplicates are dropped, so each id gets one
// action. A fixed id with no matching item is skipped later, because OptionByCommand returns null
// for it.
std::vector<int> OptionMenuCommands() {
    std::vector<int> ids(std::begin(kOptionMenuOrder), std::end(kOptionMenuOrder));
    for (const OptionItem& item : OptionItems()) {
        if (std::find(ids.begin(), ids.end(), item.menuId) == ids.end())
            ids.push_back(item.menuId);
    }
    return ids;
}

// A linear search by menuId that returns the first match, or null when no item carries that id.
const OptionItem* OptionByCommand(int id) {
    const auto items = OptionItems();
    const auto it = std::find_if(items.begin(), items.end(),
                                 [id](const OptionItem& item) { return item.menuId == id; });
    return it == items.end() ? nullptr : &*it;
}

} // namespace

// Every menu action is registered under its command id in m_actions. applyJobLook,
// refreshOptionItems and the language refresh find actions only through this map, so an action
// made without addCommand cannot be reached by them.
QAction* CPhodexDlg::addCommand(QMenu* menu, int id, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setData(id);
    m_actions.insert(id, action);
    return action;
}

// Menus are added to the bar in this order: login, settings, import/export, tools, help.
// applyJobLook dereferences the ImportList, ExportList and ExportThunder actions from m_actions,
// so these must exist before it first runs.
void CPhodexDlg::buildMenus() {
    buildLoginMenu();
    buildSettingsMenu();
    QMenu* io = menuBar()->addMenu(tr("<导入/导出>"));
    connect(addCommand(io, Command::ImportList, tr("导入下载文件并开始下载")), &QAction::triggered,
            this, &CPhodexDlg::importList);
    connect(addCommand(io, Command::ExportList, tr("导出下载文件")), &QAction::triggered, this,
            [this] { exportPictureList(Command::ExportList); });
    connect(addCommand(io, Command::ExportThunder, tr("导出迅雷下载列表")), &QAction::triggered,
            this, [this] { exportPictureList(Command::ExportThunder); });
    buildHelpMenus();
}

void CPhodexDlg::buildLoginMenu() {
    QMenu* menu = menuBar()->addMenu(tr("<登录>"));
    QAction* modeless = addCommand(menu, Command::LoginModeless,
                                   tr("登录方式1（如果登录失败，可勾选该项后再登录）"));
    modeless->setCheckable(true);
    modeless->setChecked(m_modelessLogin);
    // The flag is read again on each openLogin, so a change applies to the next login that is
    // opened.
    connect(modeless, &QAction::toggled, this, [this](bool on) { m_modelessLogin = on; });
    menu->addSeparator();
    for (const LoginItem& item : LoginItems()) {
        const int id = item.commandId;
        QAction* action = addCommand(menu, id, LoginCaption(item));
        connect(action, &QAction::triggered, this, [this, id] { openLogin(id); });
        // Without a browser (it could not start, or a test left it out) the
        // items are listed but cannot be chosen.
        if (!m_logins) {
            action->setEnabled(false);
            action->setToolTip(tr("浏览器组件不可用"));
        }
    }
}

// Unknown command ids are ignored, and so is every id when no login launcher exists. The request
// takes the address box's current text and the selector's box choice at the time of the click.
void CPhodexDlg::openLogin(int commandId) {
    const LoginItem* item = FindLoginItem(commandId);
    if (!item || !m_logins)
        return;
    LoginRequest request;
    request.typedAddress = m_address->currentText();
    request.subType = m_selector.boxChoice();
    request.productHome = QLatin1String(kProductHome);
    m_logins->open(*item, request, m_modelessLogin);
}

void CPhodexDlg::buildSettingsMenu() {
    m_settingsMenu = menuBar()->addMenu(tr("<设置>"));
    connect(addCommand(m_settingsMenu, Command::DownloadSettings, tr("下载参数设置")),
            &QAction::triggered, this, &CPhodexDlg::openDownloadSettings);
    connect(addCommand(m_settingsMenu, Command::NameSettings, tr("文件名设置")),
            &QAction::triggered, this, &CPhodexDlg::openNameSettings);
    m_settingsMenu->addSeparator();
    // The option actions are checkable, but their marks do not persist by themselves.
    // refreshOptionItems rebuilds them from the current category's flags before every showing of
    // the menu and after every toggle.
    for (int id : OptionMenuCommands()) {
        const OptionItem* item = OptionByCommand(id);
        if (!item)
            continue;
        QAction* action = addCommand(m_settingsMenu, id, OptionCaption(*item));
        action->setCheckable(true);
        // This uses triggered rather than toggled. By the time it fires, Qt has already flipped
        // the mark, and toggleOption then resets it from the settings, so an option the category
        // does not offer ends up unchanged.
        connect(action, &QAction::triggered, this, [this, id] { toggleOption(id); });
    }
    connect(m_settingsMenu, &QMenu::aboutToShow, this, &CPhodexDlg::refreshOptionItems);
    // Sets the marks once at build time, so the actions match the loaded settings before the menu
    // is first opened.
    refreshOptionItems();
}

void CPhodexDlg::buildHelpMenus() {
    QMenu* tools = menuBar()->addMenu(tr("<辅助功能>"));
    connect(addCommand(tools, Command::FileTools, tr("文件处理")), &QAction::triggered, this,
            [this] { m_shell.openPage(QLatin1String(kFileToolsPage)); });
    QMenu* help = menuBar()->addMenu(tr("<帮助>"));
    // Pages and captions are paired by position, and the loop below assumes exactly three of each.
    const std::pair<int, const char*> pages[] = {{Command::Manual, kManualPage},
                                                 {Command::SoftwareAdvice, kAdvicePage},
                                                 {Command::Feedback, kFeedbackPage}};
    const QString captions[] = {tr("使用说明"), tr("软件咨询"), tr("问题反馈")};
    for (int i = 0; i < 3; ++i) {
        const QString page = QLatin1String(pages[i].second);
        connect(addCommand(help, pages[i].first, captions[i]), &QAction::triggered, this,
                [this, page] { m_shell.openPage(page); });
    }
    help->addSeparator();
    connect(addCommand(help, Command::About, tr("版本信息")), &QAction::triggered, this,
            &CPhodexDlg::showAbout);
    help->addSeparator();
    buildLanguageMenu(help->addMenu(tr("界面语言")));
}

void CPhodexDlg::buildLanguageMenu(QMenu* menu) {
    // Each language is named in itself, so that a reader of either finds it.
    const std::pair<int, Language> items[] = {{Command::LanguageChinese, Language::Chinese},
                                              {Command::LanguageEnglish, Language::English}};
    // A QActionGroup is exclusive by default, so checking one language unchecks the other.
    auto* group = new QActionGroup(menu);
    for (const auto& [id, language] : items) {
        QAction* action = addCommand(menu, id,
                                     language == Language::Chinese ? QStringLiteral("中文")
                                                                   : QStringLiteral("English"));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] { chooseLanguage(language); });
    }
    const auto refresh = [this] {
        // The mark follows the language saved in the work folder and falls back to the running
        // one. After a new choice, the mark shows that choice even though the interface changes
        // only at the next start.
        const Language shown = SavedLanguage(m_session.workDir).value_or(CurrentLanguage());
        m_actions.value(Command::LanguageChinese)->setChecked(shown == Language::Chinese);
        m_actions.value(Command::LanguageEnglish)->setChecked(shown == Language::English);
    };
    connect(menu, &QMenu::aboutToShow, this, refresh);
    refresh();
}

void CPhodexDlg::chooseLanguage(Language language) {
    // Saving comes first. If it fails, the user is told and no further message follows.
    if (!SaveLanguage(m_session.workDir, language)) {
        m_prompt.information(tr("无法保存界面语言的设置"));
        return;
    }
    if (language != CurrentLanguage())
        m_prompt.information(tr("界面语言将在下次启动时更换"));
}

// A category without a settings entry reads its flags as 0, which leaves every option unchecked.
// Its options are also disabled, because being enabled needs both an entry and an option the
// category offers.
void CPhodexDlg::refreshOptionItems() {
    const Category listType = this->listType();
    const std::uint16_t flags =
        hasSettingsEntry(listType) ? m_session.settings().profileFor(listType).optionFlags : 0;
    for (const OptionItem& item : OptionItems()) {
        // An option item without a registered action is skipped.
        if (QAction* action = m_actions.value(item.menuId)) {
            action->setChecked((flags & item.flag) != 0);
            action->setEnabled(hasSettingsEntry(listType) && IsOptionOffered(item.flag, listType));
        }
    }
}

// The conditions are checked again here because the category is read at click time and may differ
// from the one the menu was refreshed for. A refused toggle still refreshes, which restores the
// marks Qt flipped.
void CPhodexDlg::toggleOption(int commandId) {
    const OptionItem* item = OptionByCommand(commandId);
    const Category listType = this->listType();
    if (item && hasSettingsEntry(listType) && IsOptionOffered(item->flag, listType)) {
        m_session.updateSettings([&](SettingsRecord& record) {
            std::uint16_t& flags = record.profileFor(listType).optionFlags;
            flags = ToggleOption(flags, item->flag);
            return true;
        });
        saveSettings();
    }
    refreshOptionItems();
}

void CPhodexDlg::openDownloadSettings() {
    const Category listType = this->listType();
    if (!hasSettingsEntry(listType))
        return;
    // The dialog starts from the category's current download parameters. listType is captured when
    // the dialog opens, so accepting writes to that category even if the selection has changed in
    // the meantime.
    auto* dialog = new CDlgDownSet(m_session.settings().downloadFor(listType), m_prompt, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, listType] {
        m_session.updateSettings([&](SettingsRecord& record) {
            record.downloadFor(listType) = dialog->params();
            return true;
        });
        saveSettings();
    });
    dialog->open();
}

void CPhodexDlg::openNameSettings() {
    const Category listType = this->listType();
    if (!hasSettingsEntry(listType))
        return;
    auto* dialog = new CDlgSaveSet(m_session.settings().profileFor(listType), m_prompt, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, listType] {
        // The typed profile is read before the update, and only its option flags are replaced by
        // the stored ones.
        const NamingProfile typed = dialog->profile();
        m_session.updateSettings([&](SettingsRecord& record) {
            NamingProfile& profile = record.profileFor(listType);
            // The options may have changed since the dialog opened; keep them.
            const std::uint16_t options = profile.optionFlags;
            profile = typed;
            profile.optionFlags = options;
            return true;
        });
        saveSettings();
    });
    dialog->open();
}

void CPhodexDlg::showAbout() {
    // Deleted on close. open() shows the dialog window-modal and returns at once.
    auto* about = new AboutDialog(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

} // namespace phodex
