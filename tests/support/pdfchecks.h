#pragma once

// What qpdf and Poppler make of a file. Pages are counted from 1, as those programs do.

#include "picture.h"

#include <gtest/gtest.h>

namespace test {

/// `qpdf --check` finds neither an error nor anything to warn of.
testing::AssertionResult passesQpdfCheck(const Path& pdf);

int pageCountOf(const Path& pdf);

/// The page's content streams, decoded and joined.
std::string contentOf(const Path& pdf, int page = 1);

/// The tags of the page's marked content in the order in which they open, without the slash.
std::vector<std::string> markedContentTags(const Path& pdf, int page = 1);

/// Poppler's drawing of the page's media box at 72 dpi, turned as the page asks.
Picture renderPage(const Path& pdf, int page = 1);

/// On every page, at most 0.05 % of the pixels of Poppler's two drawings differ by more than 32 levels.
testing::AssertionResult drawsTheSame(const Path& before, const Path& after);

} // namespace test
