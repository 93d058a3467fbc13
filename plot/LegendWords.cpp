// SPDX-FileCopyrightText: 2026 Kelvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/LegendWords.h"

#include <algorithm>

#include "platform/Messages.h"
#include "plot/RunName.h"
#include "plot/RunSet.h"

namespace {

const TNamePart* PartOf(const TRunName& name, const std::string& key) {
    for (const TNamePart& part : name)
        if (part.key == key)
            return &part;
    return nullptr;
}

// Two parts of one key say the same when their words and their details
// do (two models of two further donors each read alike but for their
// details).
bool SaysTheSame(const TNamePart& a, const TNamePart& b) { return a.text == b.text && a.detail == b.detail; }

bool Has(const TRunName& name, const TNamePart& part) {
    const TNamePart* own = PartOf(name, part.key);
    return own && SaysTheSame(*own, part);
}

// The parts, joined, with their details in brackets after them, one after
// another: a picture has no tool tip to hold them.
std::string WithDetails(const TRunName& parts) {
    std::string text = JoinNameParts(parts);
    std::string details = PartDetails(parts);
    if (details.empty())
        return text;
    for (std::size_t at = details.find('\n'); at != std::string::npos; at = details.find('\n', at))
        details.replace(at, 1, "、");
    return text + "（" + details + "）";
}

// What the shown runs tell about their names, found in one pass over them
// (a window may show a thousand runs, and asks on every redraw).
class TShownNames {
public:
    explicit TShownNames(const TRunSet& runs) {
        for (std::size_t run = 0; run < runs.Count(); ++run)
            if (runs.Visible(run))
                names_.push_back(&runs.Name(run));
        if (names_.empty())
            return;
        for (const TNamePart& part : *names_.front())
            keys_.push_back({&part, 0, false});
        for (const TRunName* name : names_)
            for (std::size_t k = 0; k < keys_.size(); ++k) {
                // Names mostly hold their parts in the same order.
                const TNamePart& first = *keys_[k].first;
                const TNamePart* own =
                    k < name->size() && (*name)[k].key == first.key ? &(*name)[k] : PartOf(*name, first.key);
                if (!own)
                    continue;
                ++keys_[k].having;
                keys_[k].differs = keys_[k].differs || !SaysTheSame(*own, first);
            }
        for (const TKey& key : keys_)
            if (key.having == names_.size() && !key.differs)
                shared_.push_back(*key.first);
    }

    std::size_t Count() const { return names_.size(); }
    // The parts every shown run has, with the same text, in the first
    // one's order.
    const TRunName& Shared() const { return shared_; }

    // Whether a shown run's part of part's key says otherwise.
    bool Contested(const TNamePart& part) const {
        for (const TKey& key : keys_)
            if (key.first->key == part.key)
                return key.differs || !SaysTheSame(*key.first, part);
        // A key the first shown run has not.
        return std::any_of(names_.begin(), names_.end(), [&](const TRunName* name) {
            const TNamePart* own = PartOf(*name, part.key);
            return own && !SaysTheSame(*own, part);
        });
    }

    // The shared parts a picture says under its title.
    TRunName Noted() const {
        TRunName noted;
        for (const TNamePart& part : shared_)
            if (part.noted && !part.quiet)
                noted.push_back(part);
        return noted;
    }

private:
    // A key of the first shown run's name: its part there, how many shown
    // runs have a part of it, and whether any of them says otherwise.
    struct TKey {
        const TNamePart* first;
        std::size_t having;
        bool differs;
    };
    std::vector<const TRunName*> names_;
    std::vector<TKey> keys_;
    TRunName shared_;
};

// name without the parts taken out, and without the quiet parts that no
// shown run contradicts.
TRunName EntryParts(const TRunName& name, const TRunName& takenOut, const TShownNames& shown) {
    TRunName parts;
    for (const TNamePart& part : name) {
        if (Has(takenOut, part))
            continue;
        if (part.quiet && !shown.Contested(part))
            continue;
        parts.push_back(part);
    }
    return parts;
}

// A picture's note of the noted parts: their words, then their details on
// lines of their own.
std::string NoteOf(const TRunName& noted) {
    std::string note = JoinNameParts(noted);
    if (const std::string details = PartDetails(noted); !details.empty())
        note += '\n' + details;
    return note;
}

} // namespace

std::string PictureNoteOf(const TRunSet& runs) { return NoteOf(TShownNames(runs).Noted()); }

TLegendWords NameRunsForLegend(const TRunSet& runs, const std::vector<std::size_t>& entryRuns, TLegendUse use) {
    const TShownNames shown(runs);
    const bool picture = use == TLegendUse::Picture;
    const TRunName noted = picture ? shown.Noted() : TRunName{};

    TLegendWords words;
    words.note = NoteOf(noted);
    // The shared parts come out of the entries when two runs or more are
    // shown and every entry keeps something to say.
    TRunName takenOut = noted;
    if (shown.Count() >= 2) {
        TRunName withShared = shown.Shared();
        const bool eachKeepsAWord = std::all_of(entryRuns.begin(), entryRuns.end(), [&](std::size_t run) {
            return !EntryParts(runs.Name(run), withShared, shown).empty();
        });
        if (eachKeepsAWord)
            takenOut = withShared;
    }
    for (std::size_t run : entryRuns) {
        TRunName parts = EntryParts(runs.Name(run), takenOut, shown);
        if (parts.empty()) // a name that is all model, in a picture that notes it
            parts = EntryParts(runs.Name(run), {}, shown);
        if (parts.empty()) // nothing to tell it apart: its whole name
            for (const TNamePart& part : runs.Name(run))
                if (!part.quiet)
                    parts.push_back(part);
        words.entries.push_back(picture ? WithDetails(parts) : JoinNameParts(parts));
    }
    if (takenOut.size() > noted.size()) {
        TRunName said;
        for (const TNamePart& part : takenOut)
            if (!part.quiet && !Has(noted, part))
                said.push_back(part);
        if (!said.empty())
            words.shared = Substitute(Tr("共通: %1"), {JoinNameParts(said)});
    }
    return words;
}
