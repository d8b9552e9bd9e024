// SPDX-License-Identifier: MIT
#include "adapters/sitetable.h"

#include "core/installedsites.h"

namespace phodex {

// Each family describes itself in its own folder.
SiteFamily QzoneFamily();
SiteFamily BaiduFamily();
SiteFamily NeteaseFamily();
SiteFamily TiebaFamily();
SiteFamily RenrenFamily();
SiteFamily SinaFamily();
SiteFamily PocoFamily();
SiteFamily Home51Family();
SiteFamily ZolFamily();
SiteFamily PchomeFamily();
SiteFamily WeiboFamily();
SiteFamily InstagramFamily();
SiteFamily YupooFamily();
SiteFamily DoubanFamily();
SiteFamily StoresFamily();
SiteFamily MokoFamily();
SiteFamily BabytreeFamily();
SiteFamily PconlineFamily();
SiteFamily HupuFamily();
SiteFamily LofterFamily();
SiteFamily TopitFamily();
SiteFamily JdFamily();
SiteFamily WsxcFamily();
SiteFamily HuabanFamily();
SiteFamily DuitangFamily();

// The order here differs from the declarations above. Each call builds the vector afresh and calls
// every family function again.
std::vector<SiteFamily> SiteFamilies() {
    return {
        QzoneFamily(),    BaiduFamily(),    NeteaseFamily(), SinaFamily(),      PocoFamily(),
        Home51Family(),   ZolFamily(),      PchomeFamily(),  WeiboFamily(),     MokoFamily(),
        BabytreeFamily(), PconlineFamily(), HupuFamily(),    LofterFamily(),    TopitFamily(),
        WsxcFamily(),     TiebaFamily(),    RenrenFamily(),  InstagramFamily(), YupooFamily(),
        DoubanFamily(),   StoresFamily(),   JdFamily(),      DuitangFamily(),   HuabanFamily(),
    };
}

SiteTable MakeSiteTable() {
    SiteTable table;
    // The families are added in SiteFamilies order.
    for (const SiteFamily& family : SiteFamilies())
        table.addFamily(family);
    return table;
}

void InstallProgramSites() {
    // A fresh list goes to InstallSiteFamilies, separate from any table MakeSiteTable builds.
    InstallSiteFamilies(SiteFamilies());
}

} // namespace phodex
