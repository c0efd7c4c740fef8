/*
 * Loads TIFF files through libtiff as rows of RGB values and counts the pixels in which two
 * pictures differ.
 */
#include "picture.h"

#include <algorithm>
#include <memory>
#include <tiffio.h>

namespace test {

Picture readTiff(const Path& file)
{
    // Closes the file on every way out, the throws included; a failed open leaves null, for which
    // the deleter is not called.
    const std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff(TIFFOpen(file.c_str(), "r"), TIFFClose);
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (!tiff || !TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) ||
        !TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height))
        throw std::runtime_error("cannot open " + file.string());

    // The cast comes first so that the product is not formed in 32 bits.
    std::vector<std::uint32_t> packed(static_cast<std::size_t>(width) * height);
    // libtiff's plain call puts the bottom row first, whereas Picture has the top row first.
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, packed.data(), ORIENTATION_TOPLEFT))
        throw std::runtime_error("cannot read " + file.string());

    Picture picture{static_cast<int>(width), static_cast<int>(height), std::vector<Rgb>(packed.size())};
    std::ranges::transform(packed, picture.pixels.begin(), [](std::uint32_t pixel) {
        return Rgb{std::uint8_t(TIFFGetR(pixel)), std::uint8_t(TIFFGetG(pixel)), std::uint8_t(TIFFGetB(pixel))};
    });
    return picture;
}

std::size_t countDifferingPixels(const Picture& first, const Picture& second, int levels)
{
    if (first.width != second.width || first.height != second.height)
        return std::max(first.pixels.size(), second.pixels.size());

    // With 32 levels, 100 and 132 are alike and 133 is not. A pixel counts once, however many
    // channels differ.
    const auto alike = [levels](int one, int other) { return std::abs(one - other) <= levels; };
    std::size_t count = 0;
    for (std::size_t index = 0; index < first.pixels.size(); ++index)
        count += !std::ranges::equal(first.pixels[index], second.pixels[index], alike);
    return count;
}

} // namespace test
