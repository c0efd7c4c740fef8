/*
 * Limits the characters of numeric fields and reads page ranges such as "1,4,6-20".
 * checkPageRange() and parsePageRange() both rely on scanPageRange(), so they accept the same
 * grammar. Items remain pairs of first and last page until parsePageRange() expands them, which
 * keeps the check cheap even for a huge range.
 */
#include "customnumericvalidator.h"

#include "leadinginteger.h"

#include <wx/arrstr.h>

#include <algorithm>
#include <optional>
#include <set>

namespace {

struct PageSpan
{
    int first;
    int last;
};

wxArrayString split(const wxString& text, wxChar separator)
{
    // wxSplit() would otherwise treat a backslash as an escape and join the parts around it.
    constexpr wxChar noEscape = 0;
    return wxSplit(text, separator, noEscape);
}

/// Of a chain such as "1-2-3" only the last two numbers count.
std::optional<PageSpan> scanItem(const wxString& item)
{
    const wxArrayString parts = split(item, '-');
    // An empty item has no parts, and a hyphen at either end or a doubled one leaves an empty
    // part. So "1,,3", "-5" and "5-" are all refused.
    if (parts.empty() || parts.Index(wxString()) != wxNOT_FOUND)
        return std::nullopt;

    const int last = leadingInteger(parts.Last().utf8_string());
    // A single number is a span of one page: "7" gives 7 to 7. A descending range such as "20-6"
    // is refused below.
    const int first = parts.size() > 1 ? leadingInteger(parts[parts.size() - 2].utf8_string()) : last;
    if (last < first)
        return std::nullopt;
    return PageSpan{first, last};
}

/// Empty when the text breaks the grammar.
std::vector<PageSpan> scanPageRange(const wxString& text)
{
    std::vector<PageSpan> spans;
    for (const wxString& item : split(text, ',')) {
        const std::optional<PageSpan> span = scanItem(item);
        // One bad item voids the whole text: "1,4-" yields no spans, not page 1.
        if (!span)
            return {};
        spans.push_back(*span);
    }
    return spans;
}

} // namespace

CustomNumericValidator::CustomNumericValidator(int flags)
    : wxTextValidator(wxFILTER_INCLUDE_CHAR_LIST), m_includeList("0123456789")
{
    if (flags & NUMERIC_FLAG_PAGE_RANGE)
        m_includeList += ",-";
    if (flags & NUMERIC_FLAG_DECIMAL)
        m_includeList += ".";
    if (flags & NUMERIC_FLAG_NEGATIVE)
        m_includeList += "-";
    // The list is also kept in the member, because isAllowedText() applies it to whole texts.
    SetCharIncludes(m_includeList);
}

bool CustomNumericValidator::isAllowedText(const wxString& text) const
{
    return text.find_first_not_of(m_includeList) == wxString::npos;
}

bool CustomNumericValidator::isValidMinusSign(const wxString& text)
{
    // The last hyphen being at position 0 means there is no other: "-5" passes, "--5", "5-" and
    // "-" do not.
    return !text.Contains("-") || (text.rfind('-') == 0 && text.length() > 1);
}

bool CustomNumericValidator::isValidDecimalPoint(const wxString& text)
{
    return text.Freq('.') <= 1 && !text.StartsWith(".") && !text.EndsWith(".");
}

std::vector<int> CustomNumericValidator::parsePageRange(const wxString& text)
{
    // The set sorts the pages and drops repeats: "6-8,7,1" gives 1, 6, 7, 8.
    std::set<int> pages;
    for (const auto& [first, last] : scanPageRange(text)) {
        // The last page goes in apart, because it may be the largest int.
        for (int page = first; page < last; ++page)
            pages.insert(page);
        pages.insert(last);
    }
    return {pages.begin(), pages.end()};
}

PageRangeCheckResult CustomNumericValidator::checkPageRange(const wxString& text, int minPage, int maxPage)
{
    if (text.empty())
        return PAGE_RANGE_EMPTY;

    const std::vector<PageSpan> spans = scanPageRange(text);
    if (spans.empty())
        return PAGE_RANGE_FORMAT_ERROR;

    // Testing the ends is enough, as scanItem() ensures that first is not above last. With bounds
    // 1 and 10, "8-12" is outside.
    const auto isOutside = [&](const PageSpan& span) { return span.first < minPage || span.last > maxPage; };
    if (minPage > 0 && maxPage > 0 && std::ranges::any_of(spans, isOutside))
        return PAGE_RANGE_OUT_OF_BOUNDS;
    return PAGE_RANGE_VALID;
}
