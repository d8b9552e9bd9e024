// SPDX-License-Identifier: MIT
#include "adapters/common/dispatchkit.h"

#include "adapters/common/adapterkit.h"

#include "core/seams/userprompt.h"
#include "core/sitetable.h"
#include "net/fetch.h"
#include "net/pagetext.h"
#include "text/markers.h"

namespace phodex::dispatch {

// SkipTo does the cutting in place, with true as its third argument; CutAfter adds nothing of its
// own.
void CutAfter(QString& text, const QString& marker) {
    SkipTo(text, marker, true);
}

// Markers are applied in the order given, each to what the earlier ones left: for example
// "a/photos/?x&y" with {"&", "*", "?"} becomes "a/photos/?x" after "&" and then "a/photos/" after
// "?".
void CutAtEach(QString& text, std::initializer_list<const char*> markers) {
    for (const char* marker : markers)
        CutAt(text, QString::fromUtf8(marker));
}

// A single "/" is added only when the text does not already end with one, so "a/" stays "a/", and
// an empty text becomes "/".
void EndWithSlash(QString& text) {
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
}

// Both InformIfEmpty overloads test this, so their message shows only when the session ended up
// with no album.
bool NoAlbums(const ListContext& ctx) {
    return ctx.session().albums.isEmpty();
}

void Inform(ListContext& ctx, const QString& text) {
    ctx.env.prompt.information(text);
}

void InformIfEmpty(ListContext& ctx, const QString& text) {
    if (NoAlbums(ctx))
        Inform(ctx, text);
}

void InformIfEmpty(ListContext& ctx, const LoginMessage& message) {
    if (NoAlbums(ctx))
        ctx.env.prompt.informLogin(message);
}

void SetSubType(ListContext& ctx, SubType subType) {
    ctx.listing().subType = subType;
}

void StartAtOnce(ListContext& ctx) {
    ctx.listing().startAtOnce = true;
}

void StartAtOnceIfOne(ListContext& ctx) {
    // Only a session holding exactly one album starts at once; with none or several, startAtOnce
    // keeps whatever it held.
    if (ctx.session().albums.count() == 1)
        StartAtOnce(ctx);
}

// Unlike FetchPage, a failed fetch is kept apart from an empty page: nullopt for the first, and
// the text (possibly empty) for any fetched reply, asked for with the inflate and UTF-8 text
// flags.
std::optional<QString> ReadPage(const QString& address) {
    CUrlRequest request = GzipPageRequest();
    request.url = address;
    CUrlResponse response;
    if (!Fetch(response, request, 0))
        return std::nullopt;
    return GetText(response, kTextInflate | kTextUtf8);
}

} // namespace phodex::dispatch
