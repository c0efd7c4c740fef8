#pragma once

#include <wx/valtext.h>

#include <vector>

/// What a validator accepts besides digits.
enum NumericFlag
{
    NUMERIC_FLAG_NONE = 0,
    NUMERIC_FLAG_PAGE_RANGE = 1, ///< "," and "-"
    NUMERIC_FLAG_DECIMAL = 2,    ///< "."
    NUMERIC_FLAG_NEGATIVE = 4,   ///< "-"
};

enum PageRangeCheckResult
{
    PAGE_RANGE_VALID = -1,
    PAGE_RANGE_EMPTY = 1,
    PAGE_RANGE_FORMAT_ERROR = 2,
    PAGE_RANGE_OUT_OF_BOUNDS = 3,
};

/// Filters the keystrokes of a numeric field, and checks whole texts.
class CustomNumericValidator : public wxTextValidator
{
public:
    explicit CustomNumericValidator(int flags = NUMERIC_FLAG_NONE);

    /// Whether every character is an accepted one. The empty text passes.
    bool isAllowedText(const wxString& text) const;

    /// No "-", or a single one that starts the text and has something behind it.
    static bool isValidMinusSign(const wxString& text);
    /// No ".", or a single one with something on both sides.
    static bool isValidDecimalPoint(const wxString& text);

    /// The pages of a text such as "1,4,6-20", ascending and each once; none when the text breaks the grammar.
    /// Ranges are expanded, so check the text against the document first.
    static std::vector<int> parsePageRange(const wxString& text);
    /// The bounds are inclusive, and apply only when both are positive.
    static PageRangeCheckResult checkPageRange(const wxString& text, int minPage, int maxPage);

private:
    wxString m_includeList;
};
