// SPDX-License-Identifier: MIT
#include "windowfixture.h"

#include "support/testfiles.h"

#include "core/csvexport.h"

#include <QFile>

namespace phodex::test {
namespace {

// Each row is raw text and its cleaned form: a comma becomes "','", single quotes are dropped (so
// "'a','b'" ends the same as "a,b"), double quotes are doubled, CR LF becomes two spaces and a
// lone LF one space, and an empty field stays empty.
TEST(CsvExport, FieldsAreCleanedSoThatTheyNeverSplitALine) {
    const struct {
        const char* text;
        const char* cleaned;
    } cases[] = {
        {"a,b", "a','b"},     {"it's", "its"}, {"say \"hi\"", "say \"\"hi\"\""},
        {"'a','b'", "a','b"}, {"", ""},        {"one\r\ntwo\nthree", "one  two three"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanCsvField(QString::fromUtf8(c.text)), QString::fromUtf8(c.cleaned)) << c.text;
}

// Each grid row becomes one CR LF line: number, cleaned name, count right-aligned to four places
// ("   2", "  12"), then empty fields. A -1 count is written as text rather than a number.
TEST_F(WindowTest, ExportWritesTheGridAsGbkLines) {
    TestOwner owner{"tester", {}, 3, false};
    owner.albums = {{"a1", "a,b", 2}, {"a2", "it's", -1}, {"a3", "中文", 12}};
    ServeTestSite(site, "tester", owner);
    StartWindow();
    ListInWindow();
    ASSERT_EQ(Model().rowCount(), 3);

    const QString plain = homeDir.path() + QStringLiteral("/plain.csv");
    // The answer to the album-address question and then the save path are queued before exportCsv,
    // since the dialogs helper answers from these queues in that order.
    dialogs.queueAnswer(false);
    dialogs.queuePath(plain);
    window->exportCsv();
    EXPECT_EQ(dialogs.informations().last(),
              QStringLiteral("此导出为导出表格内容，如需下载图片，请点击右上角的 下载 按钮。"));
    EXPECT_EQ(dialogs.questions().last(), QStringLiteral("是否导出相册网址?"));
    EXPECT_EQ(ReadFile(plain), QByteArray("0001,a','b,   2,,,,\r\n"
                                          "0002,its,\xCE\xB4\xD6\xAA,,,,\r\n"
                                          "0003,\xD6\xD0\xCE\xC4,  12,,,,\r\n"));

    const QString withAddresses = homeDir.path() + QStringLiteral("/addresses.csv");
    dialogs.queueAnswer(true);
    dialogs.queuePath(withAddresses);
    window->exportCsv();
    // With addresses, each line gains the album's "/album/<key>" path as a field before the
    // closing empty one.
    EXPECT_EQ(ReadFile(withAddresses), QByteArray("0001,a','b,   2,,,,/album/a1,\r\n"
                                                  "0002,its,\xCE\xB4\xD6\xAA,,,,/album/a2,\r\n"
                                                  "0003,\xD6\xD0\xCE\xC4,  12,,,,/album/a3,\r\n"));
}

TEST_F(WindowTest, ExportWithoutAlbumsWritesAnEmptyFileAndCancelWritesNothing) {
    StartWindow();
    const QString path = homeDir.path() + QStringLiteral("/empty.csv");
    dialogs.queuePath(path);
    window->exportCsv();
    // With no rows, a chosen path still gets a file, and it is empty.
    EXPECT_EQ(ReadFile(path), QByteArray());
    EXPECT_EQ(dialogs.choosers().last(), QStringLiteral("导出后，自行调整列宽(*.csv)"));

    // The path queue is empty now, so the chooser gets no path; it is still shown, which the
    // second recorded chooser proves.
    window->exportCsv(); // the save dialog is cancelled
    EXPECT_EQ(dialogs.choosers().size(), 2);
}

} // namespace
} // namespace phodex::test
