// SPDX-License-Identifier: MIT
#include "core/listing.h"

namespace phodex {

namespace {

// Keys no site uses for its own values.
QString SlotKey(TextSlot slot) {
    return QStringLiteral("textslot.%1").arg(int(slot));
}

} // namespace

QString Listing::text(TextSlot slot) const {
    return values.value(SlotKey(slot));
}

void Listing::setText(TextSlot slot, const QString& text) {
    values.insert(SlotKey(slot), text);
}

} // namespace phodex
