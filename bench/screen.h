#pragma once

#include "document.h"

#include <vector>

namespace bench {

/// The size of a fixture's page, in points.
inline constexpr int PAGE_WIDTH = 600;
inline constexpr int PAGE_HEIGHT = 800;

/// The pixels of a window that shows a document's first page at 100 %.
class Screen
{
public:
    void draw(host::Document& document)
    {
        document.pdf.draw(0, {1, 0, 0, -1, 0, PAGE_HEIGHT}, {PAGE_WIDTH, PAGE_HEIGHT, BYTES_PER_ROW, m_pixels.data()});
    }

private:
    static constexpr std::size_t BYTES_PER_ROW = 4 * PAGE_WIDTH;

    std::vector<std::uint8_t> m_pixels = std::vector<std::uint8_t>(BYTES_PER_ROW * PAGE_HEIGHT);
};

} // namespace bench
