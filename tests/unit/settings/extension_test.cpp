// SPDX-License-Identifier: MIT
#include "adapters/jd/jdadapters.h"
#include "adapters/qzone/qzoneadapters.h"
#include "adapters/stores/storeadapters.h"
#include "core/installedsites.h"
#include "settings/extension.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace phodex {
namespace {

// Each test gets a fresh temporary directory; Path is where the reader looks for kExtensionIniName
// inside it.
class ExtensionFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path() const {
        return QDir(dir.path()).filePath(QString::fromUtf16(kExtensionIniName));
    }
    // The switch's stored text is mapped to charset bits by the same IniCharsetBits that is tested
    // below.
    static std::uint8_t Charset(const ExtensionSettings& settings, const ExtensionSwitch& entry) {
        return IniCharsetBits(settings.text(entry));
    }
    void Write(const QString& text) {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The keys and sections are Chinese text, so the file is written as UTF-8; the QFile
        // closes when the function ends, so the file is complete before it is read.
        file.write(text.toUtf8());
    }
};

// With no file, both charsets are ANSI, the title mode and the JD variant switch are 1, and the
// rest are 0.
TEST_F(ExtensionFile, WithoutTheFileTheDefaultsApply) {
    ExtensionSettings settings;
    ReadExtensionSettings(dir.path(), InstalledExtensionSwitches(), settings);
    EXPECT_EQ(Charset(settings, kQzoneV2Charset), kIniCharsetAnsi);
    EXPECT_EQ(Charset(settings, kQzoneV3Charset), kIniCharsetAnsi);
    EXPECT_EQ(settings.number(kQzoneTitleMode), 1);
    EXPECT_EQ(settings.number(kQzoneLargePictures), 0);
    EXPECT_EQ(settings.number(kQzoneMoodListMode), 0);
    EXPECT_FALSE(TaobaoPriceInNames(settings));
    EXPECT_EQ(settings.number(kTaobaoBig5), 0);
    EXPECT_EQ(settings.number(kTaobaoPriceDelta), 0);
    EXPECT_EQ(settings.number(kJdVariantPictures), 1);
}

// An empty file, unlike a missing one, resets values set earlier to the defaults of a
// default-built ExtensionSettings.
TEST_F(ExtensionFile, AnEmptyFileGivesTheTableDefaults) {
    Write(QString());
    ExtensionSettings settings;
    settings.set(kQzoneTitleMode, QStringLiteral("5"));
    settings.set(kJdVariantPictures, QStringLiteral("0"));
    ReadExtensionSettings(dir.path(), InstalledExtensionSwitches(), settings);
    EXPECT_EQ(settings, ExtensionSettings{});
}

// Matching is by prefix and case-sensitive: "UTF8-BOM" and "AUTOMATIC" match, while lower case, a
// leading space, unknown names and the empty string all give 0x00, the same bits as ANSI.
TEST(IniCharset, ChosenByTheStartOfTheValueCaseSensitively) {
    const struct {
        const char* value;
        std::uint8_t bits;
    } cases[] = {{"UTF8", 0x02},   {"UTF8-BOM", 0x02},  {"utf8", 0x00}, {"ANSI", 0x00},
                 {"AUTO", 0x10},   {"AUTOMATIC", 0x10}, {"BIG5", 0x08}, {"Big5", 0x00},
                 {"GB2312", 0x00}, {"", 0x00},          {" UTF8", 0x00}};
    for (const auto& c : cases)
        EXPECT_EQ(IniCharsetBits(QString::fromLatin1(c.value)), c.bits) << c.value;
}

// Each key is read under its own section; "abc" in a number key gives 0.
TEST_F(ExtensionFile, EveryKeyLandsInItsField) {
    Write(QStringLiteral("[QQ空间]\n"
                         "V2编码=BIG5\n"
                         "V3编码=AUTO\n"
                         "取原始名方式=abc\n"
                         "下载大图=1\n"
                         "[QQ说说]\n"
                         "下载方式=123\n"
                         "[淘宝]\n"
                         "图片名中是否有价格=有价格\n"
                         "价格增减=-5\n"
                         "繁体=1\n"
                         "[京东]\n"
                         "图片获取方式=0\n"));
    ExtensionSettings settings;
    ReadExtensionSettings(dir.path(), InstalledExtensionSwitches(), settings);
    EXPECT_EQ(Charset(settings, kQzoneV2Charset), kIniCharsetBig5);
    EXPECT_EQ(Charset(settings, kQzoneV3Charset), kIniCharsetAuto);
    EXPECT_EQ(settings.number(kQzoneTitleMode), 0); // text in a number key reads as 0
    EXPECT_EQ(settings.number(kQzoneLargePictures), 1);
    EXPECT_EQ(settings.number(kQzoneMoodListMode), 123);
    EXPECT_TRUE(TaobaoPriceInNames(settings));
    EXPECT_EQ(settings.number(kTaobaoPriceDelta), -5);
    EXPECT_EQ(settings.number(kTaobaoBig5), 1);
    EXPECT_EQ(settings.number(kJdVariantPictures), 0);
}

// The switch is on only when the trimmed value starts with 有; "没有" starts with another character,
// so it is off.
TEST_F(ExtensionFile, PriceSwitchNeedsAValueStartingWithYou) {
    const struct {
        const char* value;
        bool on;
    } cases[] = {{"有价格", true},
                 {"有", true},
                 {"没有", false},
                 {"无", false},
                 {"  有", true} /* the reader trims */};
    for (const auto& c : cases) {
        Write(QStringLiteral("[淘宝]\n图片名中是否有价格=") + QString::fromUtf8(c.value));
        ExtensionSettings settings;
        ReadExtensionSettings(dir.path(), InstalledExtensionSwitches(), settings);
        EXPECT_EQ(TaobaoPriceInNames(settings), c.on) << c.value;
    }
}

TEST_F(ExtensionFile, LargeNumbersAreNotWrappedIntoOtherMeanings) {
    // 379 would wrap to 123 in a byte and lift the page limit by accident.
    Write(QStringLiteral("[QQ说说]\n下载方式=379\n[QQ空间]\n取原始名方式=257\n"));
    ExtensionSettings settings;
    ReadExtensionSettings(dir.path(), InstalledExtensionSwitches(), settings);
    EXPECT_EQ(settings.number(kQzoneMoodListMode), 379);
    // 257 likewise stays 257 instead of wrapping to 1.
    EXPECT_EQ(settings.number(kQzoneTitleMode), 257);
}

// A second read without the file keeps the numeric switches from the first read. The charsets, the
// price switch and the price delta of 3 go back to their defaults, so expected sets only the kept
// values.
TEST_F(ExtensionFile, DeletingTheFileResetsOnlyCharsetsAndPrices) {
    Write(QStringLiteral("[QQ空间]\nV2编码=UTF8\nV3编码=BIG5\n取原始名方式=0\n下载大图=1\n"
                         "[QQ说说]\n下载方式=123\n"
                         "[淘宝]\n图片名中是否有价格=有\n价格增减=3\n繁体=1\n"
                         "[京东]\n图片获取方式=2\n"));
    ExtensionSettings settings;
    ReadExtensionSettings(dir.path(), InstalledExtensionSwitches(), settings);
    ASSERT_TRUE(QFile::remove(Path()));
    ReadExtensionSettings(dir.path(), InstalledExtensionSwitches(), settings);

    ExtensionSettings expected;
    expected.set(kQzoneTitleMode, QStringLiteral("0"));
    expected.set(kQzoneLargePictures, QStringLiteral("1"));
    expected.set(kQzoneMoodListMode, QStringLiteral("123"));
    expected.set(kTaobaoBig5, QStringLiteral("1"));
    expected.set(kJdVariantPictures, QStringLiteral("2"));
    EXPECT_EQ(settings, expected);
}

} // namespace
} // namespace phodex
