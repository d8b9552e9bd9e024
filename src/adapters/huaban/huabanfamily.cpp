// SPDX-License-Identifier: MIT
#include "adapters/common/adapterkit.h"
#include "adapters/common/dispatchkit.h"
#include "adapters/huaban/huabanadapters.h"
#include "adapters/huaban/huabanhosts.h"
#include "adapters/huaban/huabansubtypes.h"
#include "core/catalogue.h"
#include "core/sitetable.h"

#include <QCoreApplication>

// Huaban: one board, which starts at once.
namespace phodex {

namespace {

using namespace dispatch;

// The text is only marked for translation here, under the phodex::Sites context. DispatchHuaban
// looks it up with that same context, so the two context names must stay equal or the untranslated
// text is shown.
constexpr char kHuabanNotBoard[] =
    QT_TRANSLATE_NOOP("phodex::Sites", "请输入花瓣画板的网址\n画板网址中含有/boards/");

// Only a board address is accepted. The sub-type is set before the check, so a refused address
// still leaves the board sub-type chosen, and the user gets the message with no list op run.
void DispatchHuaban(ListContext& ctx, QString address) {
    SetSubType(ctx, HuabanDuitangSubType::HuabanBoard);
    if (!address.contains(QStringLiteral("/boards/"))) {
        Inform(ctx, QCoreApplication::translate("phodex::Sites", kHuabanNotBoard));
        return;
    }
    RunList(ctx, kHuabanListBoards, address);
    StartAtOnce(ctx);
}

} // namespace

// Registers the single Huaban row. The lists and pictures tables are keyed by the op names from
// the header, so every name in the row's listOps and pictureOps needs a matching entry there. The
// two markers both send an address to the same category.
SiteFamily HuabanFamily() {
    return SiteFamily{
        .name = "huaban",
        .rows = {{.listType = Category::HuabanDuitang,
                  .subTypes = {HuabanDuitangSubType::HuabanBoard},
                  .categoryDefault = true,
                  .site = "Huaban",
                  // An album here: a board.
                  .listOps = {kHuabanListBoards},
                  .pictureOps = {kHuabanListPhotos}}},
        .dispatches = {{.listType = Category::HuabanDuitang, .run = DispatchHuaban}},
        .lists = {{kHuabanListBoards, HuabanListBoards}},
        .pictures = {{kHuabanListPhotos, HuabanListPhotos}},
        .hostNames = {HuabanHosts::huabanHost()},
        .markers = {{.category = Category::HuabanDuitang,
                     .text = HuabanHosts::huabanMarker(),
                     .rank = 250},
                    {.category = Category::HuabanDuitang,
                     .text = HuabanHosts::huabanProMarker(),
                     .rank = 260}},
        .loginItems = {{.commandId = 32813,
                        .caption = QT_TRANSLATE_NOOP("phodex::LoginItems", "花瓣网"),
                        .window = LoginWindow::Browser,
                        .menuPosition = 50,
                        .firstPage =
                            [](const LoginRequest& request) {
                                // Opens in the browser window on the address the login request
                                // carries, and falls back to the site's https home when it carries
                                // none.
                                return request.typedOr(Https(HuabanHosts::huabanHost()));
                            }}},
        .categories = {{.category = Category::HuabanDuitang,
                        .caption = QT_TRANSLATE_NOOP("phodex::Catalogue", "花瓣/堆糖"),
                        // Both sites refuse many requests at once.
                        .firstRun = [](NamingProfile&,
                                       DownloadParams& download) { download.threads = 3; }}},
    };
}

} // namespace phodex
