// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

// The expert switches of the optional, hand-edited INI file in the work
// folder, read afresh at the start of every list and download job. Which
// switches there are is up to the site families that read them.
namespace phodex {

inline constexpr char16_t kExtensionIniName[] = u"下载器扩展设置.ini";

// Page-text character-set bits a charset text selects.
constexpr std::uint8_t kIniCharsetAnsi = 0x00;
constexpr std::uint8_t kIniCharsetUtf8 = 0x02;
constexpr std::uint8_t kIniCharsetBig5 = 0x08;
constexpr std::uint8_t kIniCharsetAuto = 0x10;

// One switch of the file, as the family that reads it declares it.
struct ExtensionSwitch {
    const char16_t* section;
    const char16_t* name;
    const char16_t* fallback; // the value when the file has no such key (and before any read)
    // Without the file the switch returns to its fallback; the others keep
    // what an earlier read left.
    bool resetWithoutFile = false;
};

// What the reads of the file left, by switch.
class ExtensionSettings {
public:
    // The switch's value as the file gave it, its fallback without one.
    QString text(const ExtensionSwitch& entry) const;
    // The leading decimal number of the value's first 64 characters (0 when
    // it has no digits); the fallback's when the value is absent or empty.
    int number(const ExtensionSwitch& entry) const;
    void set(const ExtensionSwitch& entry, const QString& value);
    void reset(const ExtensionSwitch& entry);

    friend bool operator==(const ExtensionSettings&, const ExtensionSettings&) = default;

private:
    QHash<QString, QString> m_values; // by section and name
};

// The charset bits a charset value selects by its start, compared
// case-sensitively; an unknown value selects ANSI.
std::uint8_t IniCharsetBits(const QString& value);

// Updates settings from the INI file in workDir: each switch takes the
// file's value, or its fallback when the file has none. Without the file only
// the switches that say so return to their fallback.
void ReadExtensionSettings(const QString& workDir, const std::vector<ExtensionSwitch>& switches,
                           ExtensionSettings& settings);

} // namespace phodex
