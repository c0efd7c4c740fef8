/*
 * Checks the page range parser and the character and format rules of CustomNumericValidator.
 * Tables pair each text with its expected outcome, and the text is added to the failure message.
 */
#include "customnumericvalidator.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(PageRange, IsParsedAndCheckedAgainstTheDocument)
{
    const struct
    {
        const char* text;
        std::vector<int> pages;
        PageRangeCheckResult onTenPages;
    } cases[] = {
        {"5,1,3,1", {1, 3, 5}, PAGE_RANGE_VALID},
        {"2-4,3-6,10", {2, 3, 4, 5, 6, 10}, PAGE_RANGE_VALID},
        {"3-3,007", {3, 7}, PAGE_RANGE_VALID},
        {"1-2-3", {2, 3}, PAGE_RANGE_VALID},
        {"", {}, PAGE_RANGE_EMPTY},
        {"50,4-2", {}, PAGE_RANGE_FORMAT_ERROR},
        {"1-5-3", {}, PAGE_RANGE_FORMAT_ERROR},
        {"10-12,1", {1, 10, 11, 12}, PAGE_RANGE_OUT_OF_BOUNDS},
        {"0-2", {0, 1, 2}, PAGE_RANGE_OUT_OF_BOUNDS},
        {"99999999999999999999", {INT_MAX}, PAGE_RANGE_OUT_OF_BOUNDS},
    };
    // Pages come out sorted and without duplicates. The parser knows no bounds, so "10-12,1" gives
    // 12 although the check refuses it. In "50,4-2" the descending range outranks the page out of
    // bounds, and a number too large for int becomes INT_MAX.
    for (const auto& [text, pages, onTenPages] : cases) {
        EXPECT_EQ(CustomNumericValidator::parsePageRange(text), pages) << text;
        EXPECT_EQ(CustomNumericValidator::checkPageRange(text, 1, 10), onTenPages) << text;
    }
    for (const char* strayMark : {",", ",1", "1,", "1,,2", "-1", "1-", "1--2", "1-,5", "1,-5"})
        EXPECT_EQ(CustomNumericValidator::checkPageRange(strayMark, 1, 10), PAGE_RANGE_FORMAT_ERROR) << strayMark;
}

TEST(PageRange, IsCheckedWithoutBeingExpanded)
{
    // Listing two billion pages as ints would take about 8 GB, so the check must work on the ends
    // of the range. Bounds of 0 and 0 set no limit.
    EXPECT_EQ(CustomNumericValidator::checkPageRange("1-2000000000", 1, 10), PAGE_RANGE_OUT_OF_BOUNDS);
    EXPECT_EQ(CustomNumericValidator::checkPageRange("0-2000000000", 0, 0), PAGE_RANGE_VALID);
}

TEST(NumericValidator, AllowsTheCharactersOfItsFlags)
{
    const struct
    {
        int flags;
        const char* allowed;
        const char* refused;
    } cases[] = {
        {NUMERIC_FLAG_NONE, "0123456789", "1-"},   {NUMERIC_FLAG_NONE, "", "１"},
        {NUMERIC_FLAG_PAGE_RANGE, "--1,", "1, 2"}, {NUMERIC_FLAG_DECIMAL, "1.5", "1,5"},
        {NUMERIC_FLAG_NEGATIVE, "-1", "-1.5"},
    };
    // Only the characters count here, not their order, so "--1," passes for a page range.
    for (const auto& [flags, allowed, refused] : cases) {
        const CustomNumericValidator validator(flags);
        EXPECT_TRUE(validator.isAllowedText(allowed)) << allowed;
        EXPECT_FALSE(validator.isAllowedText(wxString::FromUTF8(refused))) << refused;
    }
}

TEST(NumericValidator, KnowsWhereSignAndPointMayStand)
{
    // Both checks must pass: a minus only in front of a number, and at most one point with digits
    // on both sides.
    const auto isWellFormed = [](const char* text) {
        return CustomNumericValidator::isValidMinusSign(text) && CustomNumericValidator::isValidDecimalPoint(text);
    };
    for (const char* text : {"5", "-12", "0.5"})
        EXPECT_TRUE(isWellFormed(text)) << text;
    for (const char* text : {"-", "5-", "-5-", "--5", ".", ".5", "5.", "1.2.3"})
        EXPECT_FALSE(isWellFormed(text)) << text;
}

} // namespace
